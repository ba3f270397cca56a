/*
 * Paints a row of page dots that follows a fractional page position. firstSlot finds which page
 * sits in the row's leftmost slot, and that can fall between pages while the row slides. presence
 * turns a page's distance from either end of the row into an opacity. dotRect and paintEvent grow
 * and tint each dot by how close the position is to its page. State changes only through
 * setPosition, which schedules the repaint.
 */
#include "widgets/page_dots.h"

#include "app/app_colors.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// 16 pixels from one dot centre to the next.
constexpr int kPitch = PageDots::kDotSize + PageDots::kGap;
const QColor kGrey(0x9E, 0x9E, 0x9E); // reads on the light and the dark surface alike

QColor blend(const QColor& from, const QColor& to, qreal t) {
    // Straight per-channel mix of RGB; t 0 gives from, t 1 gives to, and the result is opaque.
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                            from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t);
}

} // namespace

PageDots::PageDots(int count, int maxVisible, QWidget* parent)
    : QWidget(parent), m_count(std::max(0, count)), m_maxVisible(std::max(1, maxVisible)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PageDots::setPosition(qreal position) {
    // With no pages the upper bound is max(0, -1) = 0, so the position stays 0. Adding 1 before
    // qFuzzyCompare keeps the comparison meaningful near zero, and an unchanged position skips the
    // repaint.
    const qreal clamped = std::clamp(position, 0.0, std::max(0.0, qreal(m_count - 1)));
    if (qFuzzyCompare(clamped + 1.0, m_position + 1.0))
        return;
    m_position = clamped;
    update();
}

int PageDots::currentIndex() const {
    return m_count == 0 ? -1 : std::clamp(qRound(m_position), 0, m_count - 1);
}

int PageDots::shownSlots() const {
    return std::min(m_count, m_maxVisible);
}

qreal PageDots::firstSlot() const {
    // The current dot stays in the middle slot except near either end of the row.
    const qreal lastStart = std::max(0, m_count - m_maxVisible);
    // With 10 pages and 5 slots, position 6 gives 4, so page 6 sits in slot 2, the middle one;
    // position 9 gives 7, clamped to 5; position 6.5 gives 4.5 and the row is half-way through a
    // slide.
    return std::clamp(m_position - (m_maxVisible - 1) / 2.0, 0.0, lastStart);
}

qreal PageDots::presence(int page) const {
    if (page < 0 || page >= m_count)
        return 0.0;
    const qreal slot = page - firstSlot();
    // With firstSlot 4.5 and 5 slots, page 4 (slot -0.5) and page 9 (slot 4.5) both get 0.5, while
    // page 5 (slot 0.5) gets 1, so dots fade at both ends during a slide.
    return std::clamp(std::min(slot + 1.0, shownSlots() - slot), 0.0, 1.0);
}

QList<int> PageDots::visibleDots() const {
    QList<int> pages;
    for (int page = 0; page < m_count; ++page) {
        if (presence(page) > 0.0)
            pages.append(page);
    }
    return pages;
}

QRectF PageDots::dotRect(int page) const {
    if (presence(page) <= 0.0)
        return {};
    // 1 exactly on the page, falling to 0 one page away; the dot grows from 8 to 10.4 pixels.
    const qreal emphasis = std::max(0.0, 1.0 - std::abs(m_position - page));
    const qreal size = kDotSize * (1.0 + (kCurrentScale - 1.0) * emphasis);
    // The row of slots is centred in the widget, and each dot sits in the middle of its slot; a
    // fractional firstSlot shifts every dot smoothly.
    const qreal centreX = (width() - shownSlots() * kPitch) / 2.0 + (page - firstSlot() + 0.5) * kPitch;
    const qreal centreY = height() / 2.0;
    return {centreX - size / 2.0, centreY - size / 2.0, size, size};
}

QSize PageDots::sizeHint() const {
    // Room for the enlarged dot at either end and in height.
    const int grown = static_cast<int>(std::ceil(kDotSize * kCurrentScale));
    return {shownSlots() * kPitch + (grown - kDotSize), grown + 2};
}

void PageDots::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor accent = AppColors::current().primary;
    for (const int page : visibleDots()) {
        const qreal emphasis = std::max(0.0, 1.0 - std::abs(m_position - page));
        // Dots sliding out at either end are drawn partly transparent.
        painter.setOpacity(presence(page));
        painter.setBrush(blend(kGrey, accent, emphasis));
        painter.drawEllipse(dotRect(page));
    }
}
