#include "widgets/linear_progress_indicator.h"

#include "app/app_colors.h"

#include <QEasingCurve>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFrameMs = 16;
constexpr double kCycleMs = 1800.0;

// Where one stroke's head and tail are at phase t of a cycle, as fractions of the width: each
// end eases from the left edge to the right one within its own window of the cycle.
struct Stroke {
    double headFrom, headTo, tailFrom, tailTo;

    std::pair<double, double> at(double t) const {
        const QEasingCurve ease(QEasingCurve::InOutCubic);
        const auto along = [&](double from, double to) {
            return ease.valueForProgress(std::clamp((t - from) / (to - from), 0.0, 1.0));
        };
        return {along(tailFrom, tailTo), along(headFrom, headTo)};
    }
};

constexpr Stroke kLong{0.0, 0.55, 0.2, 0.75};
constexpr Stroke kShort{0.55, 0.95, 0.7, 1.0};

} // namespace

LinearProgressIndicator::LinearProgressIndicator(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Busy"));
    m_timer.setInterval(kFrameMs);
    connect(&m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void LinearProgressIndicator::setRunning(bool running) {
    if (running == m_running)
        return;
    m_running = running;
    if (running)
        m_clock.start(); // every run starts its strokes from the left edge
    syncTimer();
    update();
}

void LinearProgressIndicator::syncTimer() {
    if (m_running && isVisible()) {
        m_timer.start();
    } else {
        m_timer.stop();
    }
}

void LinearProgressIndicator::paintEvent(QPaintEvent*) {
    if (!m_running)
        return;
    const QColor primary = AppColors::current().primary;
    QColor track = primary;
    track.setAlphaF(0.25);

    QPainter painter(this);
    const QRectF box = rect();
    painter.fillRect(box, track);
    const double t = std::fmod(double(m_clock.elapsed()), kCycleMs) / kCycleMs;
    for (const Stroke& stroke : {kLong, kShort}) {
        const auto [tail, head] = stroke.at(t);
        if (head <= tail)
            continue;
        painter.fillRect(
            QRectF(box.left() + tail * box.width(), box.top(), (head - tail) * box.width(), box.height()),
            primary);
    }
}

void LinearProgressIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    syncTimer();
}

void LinearProgressIndicator::hideEvent(QHideEvent* event) {
    m_timer.stop();
    QWidget::hideEvent(event);
}
