#include "widgets/circular_progress_indicator.h"

#include "app/app_colors.h"

#include <QEasingCurve>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kFrameMs = 16;
constexpr double kCycleMs = 1333.0; // one grow-and-shrink of the arc
constexpr double kTurnMs = 2000.0;  // one full turn of the whole indicator
constexpr double kSweepDeg = 270.0; // how far the head runs ahead of the tail
constexpr double kMinArcDeg = 12.0; // never shrinks to nothing
constexpr double kStroke = 4.0;

} // namespace

CircularProgressIndicator::CircularProgressIndicator(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Busy"));
    m_timer.setInterval(kFrameMs);
    connect(&m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_clock.start();
}

void CircularProgressIndicator::paintEvent(QPaintEvent*) {
    const double t = static_cast<double>(m_clock.elapsed());
    const double cycles = std::floor(t / kCycleMs);
    const double phase = (t - cycles * kCycleMs) / kCycleMs;

    // The head leads in the first half of a cycle, the tail catches up in the second; each
    // cycle starts where the last one's tail stopped, so the motion never jumps.
    const QEasingCurve ease(QEasingCurve::InOutCubic);
    const double head = ease.valueForProgress(std::min(1.0, phase * 2.0)) * kSweepDeg;
    const double tail = ease.valueForProgress(std::max(0.0, phase * 2.0 - 1.0)) * kSweepDeg;
    const double rotation = t / kTurnMs * 360.0 + cycles * kSweepDeg;
    const double start = rotation + tail;
    const double span = head - tail + kMinArcDeg;

    const double side = std::min(width(), height()) - kStroke;
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(AppColors::current().primary, kStroke);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // Qt counts angles counter-clockwise in 1/16 degree; negative values turn clockwise.
    painter.drawArc(box, qRound(-start * 16.0), qRound(-span * 16.0));
}

void CircularProgressIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_timer.start();
}

void CircularProgressIndicator::hideEvent(QHideEvent* event) {
    m_timer.stop();
    QWidget::hideEvent(event);
}
