#include "widgets/slide_in_drawer.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Room left uncovered at the right on narrow hosts, so the backdrop can still be clicked.
constexpr int kUncoveredEdge = 56;
constexpr qreal kBackdropAlpha = 0.45;
constexpr int kShadow = 12;

} // namespace

SlideInDrawer::SlideInDrawer(QWidget* host) : QWidget(host) {
    setObjectName(QStringLiteral("slide-in-drawer"));
    setFocusPolicy(Qt::StrongFocus);
    hide();

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("slide-in-drawer-panel"));
    m_panel->setAutoFillBackground(true);
    m_panel->setBackgroundRole(QPalette::Window);
    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_slide = new QPropertyAnimation(this, "position", this);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_slide, &QPropertyAnimation::finished, this, &SlideInDrawer::finishSlide);

    // Escape reaches the drawer even while a field inside it has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &SlideInDrawer::close);

    host->installEventFilter(this);
    setGeometry(host->rect());
}

void SlideInDrawer::open(QWidget* content) {
    if (m_open) {
        delete content;
        return;
    }
    if (m_content)
        delete m_content; // still sliding out from the last opening
    m_content = content;
    m_panel->layout()->addWidget(content);
    m_open = true;

    m_focusBefore = QApplication::focusWidget();
    setGeometry(parentWidget()->rect());
    placePanel();
    show();
    raise();
    setFocus(Qt::PopupFocusReason);
    slideTo(1.0);
}

void SlideInDrawer::close() {
    if (!m_open)
        return;
    m_open = false;
    slideTo(0.0);
}

void SlideInDrawer::setPosition(qreal position) {
    m_position = position;
    placePanel();
    update();
}

void SlideInDrawer::slideTo(qreal target) {
    m_slide->stop();
    m_slide->setStartValue(m_position);
    m_slide->setEndValue(target);
    // A slide that starts half-way takes only the time of the rest of the way.
    m_slide->setDuration(qMax(1, qRound(kDurationMs * qAbs(target - m_position))));
    m_slide->start();
}

void SlideInDrawer::finishSlide() {
    if (m_open)
        return;
    hide();
    if (m_content)
        m_content->deleteLater();
    m_content = nullptr;
    if (m_focusBefore)
        m_focusBefore->setFocus(Qt::PopupFocusReason);
    emit closed();
}

int SlideInDrawer::panelWidth() const {
    return qMax(0, qMin(kMaxWidth, width() - kUncoveredEdge));
}

void SlideInDrawer::placePanel() {
    const int panel = panelWidth();
    m_panel->setGeometry(qRound((m_position - 1.0) * panel), 0, panel, height());
}

bool SlideInDrawer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        placePanel();
    }
    return QWidget::eventFilter(watched, event);
}

void SlideInDrawer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, qRound(255 * kBackdropAlpha * m_position)));

    // A soft shadow along the panel's free edge lifts it off the page.
    const int edge = m_panel->geometry().right() + 1;
    QLinearGradient shadow(edge, 0, edge + kShadow, 0);
    shadow.setColorAt(0.0, QColor(0, 0, 0, qRound(70 * m_position)));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.fillRect(QRect(edge, 0, kShadow, height()), shadow);
}

void SlideInDrawer::mousePressEvent(QMouseEvent* event) {
    // Presses inside the panel that nothing there took arrive here too; only the backdrop closes.
    if (!m_panel->geometry().contains(event->position().toPoint()))
        close();
    event->accept();
}

