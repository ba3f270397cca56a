#pragma once

#include <QString>

namespace cam {

// Position of the roller; stored as 0.0 (exterior) or 1.0 (interior).
enum class Koin { exterior, interior };

// 0.0 reads as exterior, any other value as interior.
inline Koin koinOf(double value) {
    return value == 0.0 ? Koin::exterior : Koin::interior;
}
inline double valueOf(Koin koin) {
    return koin == Koin::exterior ? 0.0 : 1.0;
}
inline QString nameOf(Koin value) {
    return QLatin1String(value == Koin::exterior ? "exterior" : "interior");
}
inline QString printed(Koin value) {
    return QStringLiteral("Koin.") + nameOf(value);
}

} // namespace cam
