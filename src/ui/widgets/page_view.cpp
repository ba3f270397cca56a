#include "widgets/page_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSettleMs = 250;

} // namespace

PageView::PageView(QWidget* parent) : QWidget(parent), m_animation(new QVariantAnimation(this)) {
    // Setting the end points of a stopped animation reports values too; only a running turn
    // moves the pages.
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (isAnimating())
            moveTo(value.toReal());
    });
}

void PageView::addPage(QWidget* page) {
    page->setParent(this);
    // The pages only show; presses and drags belong to the view.
    page->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pages.append(page);
    page->show(); // before the layout, which hides the pages out of view
    layoutPages();
}

void PageView::setPosition(qreal position) {
    stopAnimation();
    moveTo(position);
}

int PageView::currentIndex() const {
    return count() == 0 ? -1 : std::clamp(qRound(m_position), 0, count() - 1);
}

void PageView::animateToPage(int index, int durationMs) {
    stopAnimation();
    const qreal target = std::clamp(qreal(index), 0.0, lastPosition());
    if (qFuzzyCompare(target + 1.0, m_position + 1.0)) {
        moveTo(target);
        return;
    }
    m_animation->setStartValue(m_position);
    m_animation->setEndValue(target);
    m_animation->setDuration(durationMs);
    m_animation->setEasingCurve(m_easing);
    m_animation->start();
}

bool PageView::isAnimating() const {
    return m_animation->state() == QAbstractAnimation::Running;
}

void PageView::moveTo(qreal position) {
    const qreal clamped = std::clamp(position, 0.0, lastPosition());
    if (qFuzzyCompare(clamped + 1.0, m_position + 1.0))
        return;
    m_position = clamped;
    layoutPages();
    emit positionChanged(m_position);
}

void PageView::layoutPages() {
    const int w = width();
    for (int i = 0; i < count(); ++i) {
        const int left = static_cast<int>(std::lround((i - m_position) * w));
        m_pages[i]->setGeometry(left, 0, w, height());
        // Pages wholly out of sight are not painted at all.
        m_pages[i]->setVisible(left < w && left + w > 0);
    }
}

void PageView::stopAnimation() {
    if (isAnimating())
        m_animation->stop();
}

void PageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutPages();
}

void PageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || count() == 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Catching a turning page stops it under the pointer, as a hand on paper would.
    stopAnimation();
    m_pressed = true;
    m_dragging = false;
    m_pressPoint = event->position();
    m_pressPosition = m_position;
    event->accept();
}

void PageView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed || width() <= 0)
        return;
    const qreal dx = event->position().x() - m_pressPoint.x();
    if (!m_dragging && std::abs(dx) < QApplication::startDragDistance())
        return;
    m_dragging = true;
    moveTo(m_pressPosition - dx / width());
    event->accept();
}

void PageView::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_pressed || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    m_dragging = false;
    animateToPage(currentIndex(), kSettleMs);
    event->accept();
}
