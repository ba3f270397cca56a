/*
 * Lays the dashboard out as a margin-free column: the dashboard bar on top, then a centred
 * placeholder heading that takes all the remaining height through its stretch of 1.
 */
#include "screens/admin_dashboard/dashboard_screen.h"

#include "screens/admin_dashboard/dashboard_app_bar.h"

#include <QLabel>
#include <QVBoxLayout>

DashboardScreen::DashboardScreen(AppBlocs& blocs, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dashboard-screen"));
    // Fills the background with the palette's window colour instead of letting the parent show
    // through.
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_bar = new DashboardAppBar(blocs, this);
    column->addWidget(m_bar);
    auto* note = new QLabel(QStringLiteral("User management, module access and usage statistics"), this);
    note->setObjectName(QStringLiteral("page-heading"));
    note->setAlignment(Qt::AlignCenter);
    note->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(note, 1);
}
