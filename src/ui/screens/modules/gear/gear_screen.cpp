#include "screens/modules/gear/gear_screen.h"

GearScreen::GearScreen(AppBlocs&, QWidget* parent)
    : PlaceholderPage(QStringLiteral("Gear"), Back::ToPreviousPage, parent) {
    setObjectName(QStringLiteral("gear-screen"));
}
