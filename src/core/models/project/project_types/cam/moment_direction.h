#pragma once

#include <QString>

namespace cam {

enum class MomentDirection { horizontal, vertical };

// Any text other than "horizontal" reads as vertical.
inline MomentDirection momentDirectionOf(const QString& text) {
    return text == QLatin1String("horizontal") ? MomentDirection::horizontal : MomentDirection::vertical;
}
inline QString nameOf(MomentDirection value) {
    return QLatin1String(value == MomentDirection::horizontal ? "horizontal" : "vertical");
}
// The printed form, such as "MomentDirection.horizontal".
inline QString printed(MomentDirection value) {
    return QStringLiteral("MomentDirection.") + nameOf(value);
}

} // namespace cam
