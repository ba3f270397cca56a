/*
 * Turns theme colours into a QPalette: one colour per role for every colour group, with greyed
 * text and highlight for disabled widgets; the dark theme uses fixed greys for buttons, text
 * fields and tooltips instead of theme colours.
 */
#include "app/palettes.h"

#include "app/app_colors.h"

namespace {

void setAll(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
    // QPalette::All sets the active, inactive and disabled groups together.
    palette.setColor(QPalette::All, role, color);
}

// Only the four text roles change, so disabled backgrounds keep their normal colours.
void setDisabled(QPalette& palette, const QColor& text) {
    for (const auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText}) {
        palette.setColor(QPalette::Disabled, role, text);
    }
}

} // namespace

QPalette paletteFor(const AppColors& c, bool dark) {
    // Start from the two-colour constructor so that the bevel roles (Light, Mid, Dark,
    // Shadow) are derived consistently, then set the roles the theme names.
    const QColor button = dark ? QColor(0xFF3A3A3Au) : c.tertiary;
    QPalette palette(button, c.surface);

    setAll(palette, QPalette::Window, c.surface);
    setAll(palette, QPalette::WindowText, c.onSurface);
    setAll(palette, QPalette::Base, dark ? QColor(0xFF1F1F1Fu) : c.surface);
    setAll(palette, QPalette::AlternateBase, dark ? QColor(0xFF262626u) : QColor(0xFFF5F5F5u));
    setAll(palette, QPalette::Text, c.onSurface);
    setAll(palette, QPalette::Button, button);
    setAll(palette, QPalette::ButtonText, dark ? c.onSurface : c.onTertiary);
    setAll(palette, QPalette::BrightText, c.error);
    setAll(palette, QPalette::Highlight, c.primary);
    setAll(palette, QPalette::HighlightedText, c.onPrimary);
    setAll(palette, QPalette::Link, c.primary);
    // darker(120) divides the brightness by 1.2, so a value of 180 becomes 150.
    setAll(palette, QPalette::LinkVisited, c.primary.darker(120));
    setAll(palette, QPalette::ToolTipBase, dark ? QColor(0xFF454545u) : c.onSecondary);
    setAll(palette, QPalette::ToolTipText, dark ? c.onSurface : QColor(Qt::white));
    setAll(palette, QPalette::PlaceholderText, dark ? QColor(0xFF8F8F8Fu) : QColor(0xFF6F777Au));

    // The disabled entries come after the setAll calls, which would otherwise overwrite them.
    setDisabled(palette, dark ? QColor(0xFF7A7A7Au) : QColor(0xFF9E9E9Eu));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, dark ? QColor(0xFF505050u) : c.tertiary);
    return palette;
}
