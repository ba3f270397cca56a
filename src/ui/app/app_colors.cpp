#include "app/app_colors.h"

namespace {

AppColors& slot() {
    static AppColors colors = AppColors::light();
    return colors;
}

} // namespace

AppColors AppColors::light() {
    AppColors c;
    c.primary = QColor(0xFF00838Fu);
    c.onPrimary = Qt::white;
    c.secondary = QColor(0xFFB2ECF1u);
    c.onSecondary = QColor(0xFF343434u);
    c.secondaryContainer = QColor(0xFF00838Fu);
    c.tertiary = QColor(0xFFE0E0E0u);
    c.onTertiary = QColor(0xFF212121u);
    c.tertiaryContainer = QColor(0xFFD0F0F5u);
    c.error = Qt::red;
    c.onError = Qt::white;
    c.surface = Qt::white;
    c.onSurface = Qt::black;
    c.outline = QColor(0xFFB9C4C6u);
    c.fieldFill = QColor(0xFFF3F7F8u);
    return c;
}

AppColors AppColors::dark() {
    // A plain dark look; the accent is a neutral blue, not the brand teal, and the error
    // red is lightened so it stays legible on the dark surface.
    AppColors c;
    c.primary = QColor(0xFF3D7DCAu);
    c.onPrimary = Qt::white;
    c.secondary = QColor(0xFF3A3F44u);
    c.onSecondary = QColor(0xFFE6E6E6u);
    c.secondaryContainer = QColor(0xFF3A3F44u);
    c.tertiary = QColor(0xFF424242u);
    c.onTertiary = QColor(0xFFE6E6E6u);
    c.tertiaryContainer = QColor(0xFF33383Cu);
    c.error = QColor(0xFFFF6B6Bu);
    c.onError = Qt::black;
    c.surface = QColor(0xFF2B2B2Bu);
    c.onSurface = QColor(0xFFE6E6E6u);
    c.outline = QColor(0xFF5A5A5Au);
    c.fieldFill = QColor(0xFF353535u);
    return c;
}

const AppColors& AppColors::current() {
    return slot();
}

void AppColors::setCurrent(const AppColors& colors) {
    slot() = colors;
}
