#pragma once

#include <QWidget>

class AppBlocs;
class DashboardAppBar;

// The administration dashboard: its bar now, its panels in a later version.
class DashboardScreen : public QWidget {
    Q_OBJECT
public:
    explicit DashboardScreen(AppBlocs& blocs, QWidget* parent = nullptr);

    DashboardAppBar* appBar() const { return m_bar; }

private:
    DashboardAppBar* m_bar;
};
