#include "screens/modules/ballscrew/ballscrew_screen.h"

BallscrewScreen::BallscrewScreen(AppBlocs&, QWidget* parent)
    : PlaceholderPage(QStringLiteral("Ball screw"), Back::ToPreviousPage, parent) {
    setObjectName(QStringLiteral("ballscrew-screen"));
}
