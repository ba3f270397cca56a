/*
 * Keeps a list of pages, each with the settings it was opened with, the home page first and never
 * removed. Pages come from the route factory, fill the whole stack and fade in or out; when a
 * fade-in ends, every page below the top is hidden, and a page leaving by pop or replacement is
 * deleted after its fade.
 */
#include "app/page_stack.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

PageStack::PageStack(QWidget* home, RouteFactory routes, QWidget* parent)
    : QWidget(parent), m_routes(std::move(routes)) {
    setObjectName(QStringLiteral("page-stack"));
    home->setParent(this);
    home->setGeometry(rect());
    home->show();
    m_entries.append({home, {QStringLiteral("/"), {}}});
}

QWidget* PageStack::open(const RouteSettings& settings) {
    QWidget* page = m_routes(settings);
    page->setParent(this);
    page->setGeometry(rect());
    m_entries.append({page, settings});
    page->show();
    page->raise();
    page->setFocus();
    return page;
}

void PageStack::push(const QString& name, const QVariant& arguments) {
    QWidget* page = open({name, arguments});
    fade(page, 0.0, 1.0, [this] { hideCovered(); });
}

void PageStack::pushReplacement(const QString& name, const QVariant& arguments) {
    // With only the home page left, a replacement would remove home, so it becomes a plain push.
    if (m_entries.size() <= 1) {
        push(name, arguments);
        return;
    }
    // The leaving page is taken off the list at once but stays visible beneath the new page until
    // the fade-in ends.
    const QPointer<QWidget> leaving = m_entries.takeLast().page;
    QWidget* page = open({name, arguments});
    fade(page, 0.0, 1.0, [this, leaving] {
        if (leaving)
            leaving->deleteLater();
        hideCovered();
    });
}

void PageStack::pop() {
    if (m_entries.size() <= 1)
        return;
    const QPointer<QWidget> leaving = m_entries.takeLast().page;
    // The page below is shown before the fade so it appears through the fading page.
    if (QWidget* below = top())
        below->show();
    if (!leaving)
        return;
    leaving->setAttribute(Qt::WA_TransparentForMouseEvents); // already gone for the user
    fade(leaving, 1.0, 0.0, [leaving] {
        if (leaving)
            leaving->deleteLater();
    });
}

QWidget* PageStack::top() const {
    return m_entries.isEmpty() ? nullptr : m_entries.last().page.data();
}

RouteSettings PageStack::topSettings() const {
    return m_entries.isEmpty() ? RouteSettings{} : m_entries.last().settings;
}

PageStack* PageStack::of(QWidget* place) {
    // The search starts at place itself, so a stack passed in is returned as it is.
    for (QWidget* up = place; up; up = up->parentWidget()) {
        if (auto* stack = qobject_cast<PageStack*>(up))
            return stack;
    }
    return nullptr;
}

void PageStack::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Every child widget is kept at the stack's full size, fading pages included.
    for (QObject* child : children()) {
        if (auto* page = qobject_cast<QWidget*>(child))
            page->setGeometry(rect());
    }
}

void PageStack::fade(QWidget* page, qreal from, qreal to, std::function<void()> done) {
    auto* effect = new QGraphicsOpacityEffect(page);
    effect->setOpacity(from);
    page->setGraphicsEffect(effect);
    // The animation belongs to the effect and is deleted when it stops or when the effect goes.
    auto* animation = new QPropertyAnimation(effect, "opacity", effect);
    animation->setDuration(kTransitionMs);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    const QPointer<QWidget> target = page;
    // Queued: removing the effect deletes the animation, which must not happen while it
    // is still announcing its end.
    connect(
        animation, &QPropertyAnimation::finished, this,
        [target, done = std::move(done)] {
            // The effect renders through an offscreen pixmap; drop it once the page is settled.
            if (target)
                target->setGraphicsEffect(nullptr);
            // done runs even when the page itself is gone.
            done();
        },
        Qt::QueuedConnection);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void PageStack::hideCovered() {
    // Pages under the top one stay alive but neither paint nor take input.
    for (qsizetype i = 0; i + 1 < m_entries.size(); ++i) {
        if (m_entries[i].page)
            m_entries[i].page->hide();
    }
}
