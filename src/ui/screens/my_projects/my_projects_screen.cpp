/*
 * Builds the page shown after sign-in, with the app bar on top and a scrollable module grid below,
 * and keeps it in step with the manager bloc. The constructor wires the bar's tutorial request and
 * the grid's new and open requests to this screen, subscribes to the bloc's state changes and asks
 * for the project list at once. onManagerState copies each arriving project list into m_user and
 * m_projects and hands the user's modules to the grid. When a project's details arrive while this
 * page is on top, it replaces itself with that project's module route.
 */
#include "screens/my_projects/my_projects_screen.h"

#include "app/page_stack.h"
#include "app/routes.h"
#include "bloc/app_blocs.h"
#include "bloc/data_manager/manager_bloc.h"
#include "models/manager.h"
#include "models/project/project.h"
#include "screens/my_projects/module_grid.h"
#include "screens/my_projects/my_projects_app_bar.h"
#include "screens/my_projects/project_actions.h"
#include "screens/my_projects/saved_projects_sheet.h"
#include "screens/my_projects/tutorial_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

MyProjectsScreen::MyProjectsScreen(AppBlocs& blocs, QWidget* parent) : QWidget(parent), m_blocs(blocs) {
    setObjectName(QStringLiteral("my-projects-screen"));
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The bar gets its own copy of the user that Manager holds at construction time.
    m_bar = new MyProjectsAppBar(blocs, Manager::instance().user, this);
    column->addWidget(m_bar);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("module-grid-scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The content is resized to the viewport, and there is no horizontal bar, so the grid is laid
    // out to the screen's width (see resizeEvent) instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    auto* inner = new QVBoxLayout(content);
    inner->setContentsMargins(0, 16, 0, 16);
    m_grid = new ModuleGrid(content);
    inner->addWidget(m_grid);
    // The stretch keeps the grid at the top when it is shorter than the viewport.
    inner->addStretch(1);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);

    connect(m_bar, &MyProjectsAppBar::tutorialRequested, this, [this] { TutorialDialog::open(this); });
    connect(m_grid, &ModuleGrid::newProjectRequested, this, &MyProjectsScreen::newProject);
    connect(m_grid, &ModuleGrid::openProjectRequested, this, &MyProjectsScreen::openProject);
    ManagerBloc& manager = blocs.manager();
    connect(&manager, &BlocBase::stateChanged, this, &MyProjectsScreen::onManagerState);
    // Queued after the connection above, so the state this fetch produces reaches onManagerState.
    manager.add(FetchProjects{});
}

void MyProjectsScreen::onManagerState() {
    const ManagerState& state = m_blocs.manager().state();
    // A project being opened takes precedence, and nothing else of that state is read.
    if (const auto* details = std::get_if<ProjectDetailsState>(&state)) {
        // Hidden instances of this screen lower in the stack ignore the opened project, and so
        // does a details state without a project.
        if (details->project && isTopPage()) {
            if (PageStack* stack = PageStack::of(this))
                stack->pushReplacement(QLatin1Char('/') + details->project->type);
        }
        return;
    }
    if (const auto* list = std::get_if<MyProjects>(&state)) {
        m_user = list->user;
        m_projects = list->projects;
        m_grid->setModules(m_user.modules);
    }
}

void MyProjectsScreen::resizeEvent(QResizeEvent* event) {
    // The grid gets the new width before the base handler runs.
    m_grid->setLayoutWidth(width());
    QWidget::resizeEvent(event);
}

bool MyProjectsScreen::isTopPage() const {
    PageStack* stack = PageStack::of(const_cast<MyProjectsScreen*>(this));
    // Without a page stack the screen counts as on top, so a standalone screen still follows an
    // opened project.
    if (!stack) return true;
    const QWidget* top = stack->top();
    // The top page may be this screen itself or a widget that contains it.
    return top && (top == this || top->isAncestorOf(this));
}

void MyProjectsScreen::newProject(const Module& module) {
    // Modules without a screen of their own start a cam project (their route opens the sign-in).
    const QString kind = hasModuleScreen(module.type) ? module.type : QStringLiteral("cam");
    Manager::instance().project = Project::empty(kind, Manager::instance().user.id);
    // A push, not a replacement, so going back returns to this page.
    if (PageStack* stack = PageStack::of(this)) stack->push(QLatin1Char('/') + module.type);
}

void MyProjectsScreen::openProject(const Module& module) {
    // The list arrives later; the guard drops the answer if the screen was destroyed meanwhile.
    QPointer<MyProjectsScreen> self = this;
    const QString type = module.type;
    ProjectActions::fetchProjectList(this, m_blocs.manager(), [self, type](const MyProjects& state) {
        if (!self) return;
        QList<ProjectSummary> ofModule;
        for (const ProjectSummary& summary : state.projects) {
            // Only summaries whose type matches the module exactly are shown.
            if (summary.type == type) ofModule.append(summary);
        }
        SavedProjectsSheet::open(self, self->m_blocs.manager(), ofModule, [self](const ProjectSummary& gone) {
            if (!self) return;
            // Keeps this screen's copy in step with the sheet's deletions, matching id and title
            // because a duplicate shares its id.
            self->m_projects.removeIf([&](const ProjectSummary& entry) {
                return entry.id == gone.id && entry.title == gone.title;
            });
        });
    });
}
