#pragma once

#include "models/project/project_summary.h"
#include "models/user/user.h"

#include <QList>
#include <QWidget>

class AppBlocs;
class ModuleGrid;
class MyProjectsAppBar;
struct Module;

// The page after sign-in: a card per design module to start or open a project, and the
// saved projects of a module in a sheet.
class MyProjectsScreen : public QWidget {
    Q_OBJECT
public:
    explicit MyProjectsScreen(AppBlocs& blocs, QWidget* parent = nullptr);

    ModuleGrid* grid() const { return m_grid; }
    MyProjectsAppBar* appBar() const { return m_bar; }
    const QList<ProjectSummary>& projects() const { return m_projects; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onManagerState();
    void newProject(const Module& module);
    void openProject(const Module& module);
    // Only the page the user sees follows a project being opened.
    bool isTopPage() const;

    AppBlocs& m_blocs;
    User m_user = User::empty();
    QList<ProjectSummary> m_projects;
    MyProjectsAppBar* m_bar;
    ModuleGrid* m_grid;
};
