#include "screens/admin_dashboard/dashboard_screen.h"

DashboardScreen::DashboardScreen(AppBlocs&, QWidget* parent)
    : PlaceholderPage(QStringLiteral("Admin dashboard"), Back::ToPreviousPage, parent) {
    setObjectName(QStringLiteral("dashboard-screen"));
}
