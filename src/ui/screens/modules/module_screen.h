#pragma once

#include "screens/modules/module_layout.h"

#include <QVariant>
#include <QWidget>

#include <memory>

class AppBlocs;
class ManagerBloc;
class ModuleAppBar;
class ModuleScaffold;
class Project;

// What the gear, cam and ball screw screens share: the module bar, the scaffold that arranges
// drawer, page and results by width, and the project being edited, which follows the session
// data manager when it opens, reloads or runs a project of this module.
class ModuleScreen : public QWidget {
    Q_OBJECT
public:
    ModuleScaffold* scaffold() const { return m_scaffold; }
    ModuleAppBar* appBar() const { return m_bar; }
    const std::shared_ptr<Project>& shownProject() const { return m_project; }

signals:
    void projectReplaced();

protected:
    // `type` is the module's project type ("gear", "cam", "screw").
    ModuleScreen(AppBlocs& blocs, const QVariant& arguments, const QString& type, ModuleLayoutRule rule,
                 QWidget* parent);

    // Called once the scaffold exists; derived screens then set their areas and drawer.
    virtual QWidget* buildDrawer() = 0;
    void finishScaffold(QWidget* page, QWidget* results);

    ManagerBloc& manager() const { return m_manager; }

private:
    void onManagerState();

    ManagerBloc& m_manager;
    QString m_type;
    std::shared_ptr<Project> m_project;
    ModuleScaffold* m_scaffold;
    ModuleAppBar* m_bar;
};
