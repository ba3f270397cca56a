/*
 * Declares the dashboard's top bar, built on AppBarFrame. It forwards its drawer button as
 * drawerRequested and fills its own overflow menu.
 */
#pragma once

#include "screens/my_projects/app_bar_frame.h"

class AppBlocs;
class QMenu;

// The bar above the administration dashboard.
class DashboardAppBar : public AppBarFrame {
    Q_OBJECT
public:
    static constexpr int kDrawerButtonBelow = 790;

    explicit DashboardAppBar(AppBlocs& blocs, QWidget* parent = nullptr);
    void fillMenu(QMenu* menu);

signals:
    void drawerRequested();

private:
    AppBlocs& m_blocs;
};
