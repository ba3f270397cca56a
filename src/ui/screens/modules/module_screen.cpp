/*
 * Builds the common body of a module screen and keeps its project in step with the session
 * manager. The constructor takes the project from the route argument, then from the manager's
 * current project, and otherwise creates an empty one. It keeps a project only when its type
 * matches this module. It puts a ModuleAppBar on top of a ModuleScaffold and gives the bar a
 * getter rather than the project, so the bar always sees the latest one. Derived screens call
 * finishScaffold with their page and results widgets. After that, manager states that carry a new
 * project of this module replace it, rebuild the drawer and emit projectReplaced.
 */
#include "screens/modules/module_screen.h"

#include "app/project_route_argument.h"
#include "bloc/app_blocs.h"
#include "bloc/data_manager/manager_bloc.h"
#include "models/manager.h"
#include "models/project/project.h"
#include "screens/modules/module_scaffold.h"
#include "screens/my_projects/module_app_bar.h"

#include <QVBoxLayout>

ModuleScreen::ModuleScreen(AppBlocs& blocs, const QVariant& arguments, const QString& type, ModuleLayoutRule rule,
                           QWidget* parent)
    : QWidget(parent), m_manager(blocs.manager()), m_type(type) {
    setAutoFillBackground(true);
    // Returns the project unchanged when it exists and has this module's type, and null otherwise,
    // so a project of another module is never edited on this screen.
    const auto ofThisModule = [&](const std::shared_ptr<Project>& project) {
        return project && project->type == m_type ? project : nullptr;
    };
    m_project = ofThisModule(projectFromRouteArgument(arguments));
    if (!m_project) m_project = ofThisModule(Manager::instance().project);
    // Opened without a project of this module: edit a new one rather than show nothing.
    if (!m_project) m_project = Project::empty(m_type, Manager::instance().user.id);

    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    m_scaffold = new ModuleScaffold(std::move(rule), this);
    // The getter captures `this`, so each bar command reads m_project as it is when the command
    // runs, including after onManagerState has replaced it.
    m_bar = new ModuleAppBar(blocs, [this] { return m_project; });
    connect(m_bar, &ModuleAppBar::drawerRequested, m_scaffold, &ModuleScaffold::openDrawer);
    m_scaffold->setTopBar(m_bar);
    frame->addWidget(m_scaffold);
    connect(&m_manager, &BlocBase::stateChanged, this, &ModuleScreen::onManagerState);
}

void ModuleScreen::finishScaffold(QWidget* page, QWidget* results) {
    m_scaffold->setPageArea(page);
    m_scaffold->setResultsArea(results);
    m_scaffold->setDrawerFactory([this] { return buildDrawer(); });
}

void ModuleScreen::onManagerState() {
    const ManagerState& state = m_manager.state();
    std::shared_ptr<Project> arrived;
    if (const auto* details = std::get_if<ProjectDetailsState>(&state)) arrived = details->project;
    if (const auto* run = std::get_if<ProcessedRun>(&state)) arrived = run->project;
    if (const auto* updated = std::get_if<ProjectUpdated>(&state)) arrived = updated->project;
    // Stops on a state with no project, a project of another module, or the very shared pointer
    // already shown; the comparison is by pointer, so a reload that returns a new object still
    // replaces the project.
    if (!arrived || arrived->type != m_type || arrived == m_project) return;
    m_project = arrived;
    m_scaffold->rebuildDrawer();
    emit projectReplaced();
}
