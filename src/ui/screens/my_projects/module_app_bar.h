#pragma once

#include "screens/my_projects/app_bar_frame.h"

#include <functional>
#include <memory>

class AppBlocs;
class Project;
class QMenu;

// The bar above every module screen. Its commands act on the project the screen shows, read
// through `project` at the moment of the command (runs replace the screen's project).
class ModuleAppBar : public AppBarFrame {
    Q_OBJECT
public:
    static constexpr int kDrawerButtonBelow = 1200;

    ModuleAppBar(AppBlocs& blocs, std::function<std::shared_ptr<Project>()> project, QWidget* parent = nullptr);

    void fillMenu(QMenu* menu);

    void goToMyProjects();
    void startNewProject();
    void save();
    void openProjectList();
    void logout();
    void exportProject();
    void importProject();

signals:
    // The menu icon: the screen opens its stage drawer.
    void drawerRequested();

private:
    // Keyboard commands do nothing while a dialog or sheet is open over the window.
    bool windowIsFree() const;

    AppBlocs& m_blocs;
    std::function<std::shared_ptr<Project>()> m_project;
};
