#include "screens/modules/cam/cam_screen.h"

CamScreen::CamScreen(AppBlocs&, QWidget* parent)
    : PlaceholderPage(QStringLiteral("Cam follower"), Back::ToPreviousPage, parent) {
    setObjectName(QStringLiteral("cam-screen"));
}
