/*
 * Builds the dashboard's top bar on the shared app bar frame. It sets a fixed title and adds a
 * drawer button whose clicks are forwarded as drawerRequested. It also adds an overflow button
 * whose menu is filled through fillMenu by the callback handed to moreButton.
 */
#include "screens/admin_dashboard/dashboard_app_bar.h"

#include "app/page_stack.h"
#include "bloc/app_blocs.h"
#include "widgets/top_bar.h"

#include <QMenu>
#include <QToolButton>

DashboardAppBar::DashboardAppBar(AppBlocs& blocs, QWidget* parent) : AppBarFrame(parent), m_blocs(blocs) {
    setObjectName(QStringLiteral("dashboard-app-bar"));
    TopBar* top = bar();
    top->setTitle(QStringLiteral("Dashboard"));
    connect(drawerButton(QStringLiteral("Menu"), kDrawerButtonBelow), &QToolButton::clicked, this,
            &DashboardAppBar::drawerRequested);
    top->addTrailing(moreButton([this](QMenu* menu) { fillMenu(menu); }));
}

void DashboardAppBar::fillMenu(QMenu* menu) {
    QAction* back = menuEntry(menu, QStringLiteral("list"), QStringLiteral("My projects"),
                              QStringLiteral("my-projects-entry"));
    connect(back, &QAction::triggered, this, [this] {
        // PageStack::of can return null for a bar that is not inside a page stack; the entry then
        // does nothing.
        if (PageStack* stack = PageStack::of(this)) stack->pushReplacement(QStringLiteral("/myprojects"));
    });
    menu->addSeparator();
    menuEntry(menu, QStringLiteral("language"), QStringLiteral("Language - TODO"), QStringLiteral("language-entry"))
        ->setEnabled(false); // shown, with nothing to do yet
    // Only a reference to the blocs is kept, so the AppBlocs passed at construction must outlive
    // the bar for this theme lookup to stay valid.
    addBrightnessEntry(menu, m_blocs.theme());
}
