#include "screens/admin_dashboard/dashboard_app_bar.h"

#include "app/page_stack.h"
#include "bloc/app_blocs.h"
#include "cubit/theme_cubit.h"
#include "widgets/icons.h"
#include "widgets/top_bar.h"

#include <QMenu>
#include <QToolButton>

DashboardAppBar::DashboardAppBar(AppBlocs& blocs, QWidget* parent) : AppBarFrame(parent), m_blocs(blocs) {
    setObjectName(QStringLiteral("dashboard-app-bar"));
    TopBar* top = bar();
    top->setTitle(QStringLiteral("Dashboard"));
    QToolButton* drawer = iconButton(QStringLiteral("menu"), QStringLiteral("Menu"), QStringLiteral("drawer-menu-button"));
    connect(drawer, &QToolButton::clicked, this, &DashboardAppBar::drawerRequested);
    top->setLeading(drawer);
    m_drawerButton = drawer;
    top->addTrailing(moreButton([this](QMenu* menu) { fillMenu(menu); }));
}

void DashboardAppBar::fillMenu(QMenu* menu) {
    const QColor ink = palette().color(QPalette::WindowText);
    QAction* back = menu->addAction(Icons::icon(QStringLiteral("list"), ink), QStringLiteral("My projects"));
    back->setObjectName(QStringLiteral("my-projects-entry"));
    connect(back, &QAction::triggered, this, [this] {
        if (PageStack* stack = PageStack::of(this)) stack->pushReplacement(QStringLiteral("/myprojects"));
    });
    menu->addSeparator();
    QAction* language = menu->addAction(Icons::icon(QStringLiteral("language"), ink), QStringLiteral("Language - TODO"));
    language->setObjectName(QStringLiteral("language-entry"));
    language->setEnabled(false);
    QAction* brightness = menu->addAction(Icons::icon(QStringLiteral("brightness"), ink), QStringLiteral("Brightness"));
    brightness->setObjectName(QStringLiteral("brightness-entry"));
    connect(brightness, &QAction::triggered, &m_blocs.theme(), &ThemeCubit::toggleTheme);
}

void DashboardAppBar::resizeEvent(QResizeEvent* event) {
    AppBarFrame::resizeEvent(event);
    m_drawerButton->setVisible(width() < kDrawerButtonBelow);
}
