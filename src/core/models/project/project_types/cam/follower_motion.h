#pragma once

#include <QString>

namespace cam {

enum class FollowerMotion { linear, oscillating };

// Any text other than "linear" reads as oscillating.
inline FollowerMotion followerMotionOf(const QString& text) {
    return text == QLatin1String("linear") ? FollowerMotion::linear : FollowerMotion::oscillating;
}
inline QString nameOf(FollowerMotion value) {
    return QLatin1String(value == FollowerMotion::linear ? "linear" : "oscillating");
}
// The printed form, such as "FollowerMotion.linear".
inline QString printed(FollowerMotion value) {
    return QStringLiteral("FollowerMotion.") + nameOf(value);
}

} // namespace cam
