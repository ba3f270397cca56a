#pragma once

#include <QString>

namespace cam {

enum class FollowerType { flatface, roller };

// Any text other than "flatface" reads as roller.
inline FollowerType followerTypeOf(const QString& text) {
    return text == QLatin1String("flatface") ? FollowerType::flatface : FollowerType::roller;
}
inline QString nameOf(FollowerType value) {
    return QLatin1String(value == FollowerType::flatface ? "flatface" : "roller");
}
// The printed form, such as "FollowerType.flatface".
inline QString printed(FollowerType value) {
    return QStringLiteral("FollowerType.") + nameOf(value);
}

} // namespace cam
