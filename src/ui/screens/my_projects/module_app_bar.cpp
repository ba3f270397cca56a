/*
 * Builds the bar shown above each module screen and routes its buttons, menu entries and keyboard
 * shortcuts to project commands. Each command reads the current project through the getter at the
 * moment it runs and passes it to ProjectActions together with the manager bloc. Commands that
 * leave the project (My projects, Open project list, Logout) first go through maybeSaveProject.
 * They continue only if the callback says to go on and the bar still exists. The strip under the
 * bar shows run progress from the manager.
 */
#include "screens/my_projects/module_app_bar.h"

#include "app/page_stack.h"
#include "bloc/app_blocs.h"
#include "bloc/auth/auth_bloc.h"
#include "bloc/data_manager/manager_bloc.h"
#include "models/manager.h"
#include "models/project/project.h"
#include "screens/my_projects/project_actions.h"
#include "widgets/modal_overlay.h"
#include "widgets/progress_indicators.h"
#include "widgets/top_bar.h"

#include <QBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QToolButton>

ModuleAppBar::ModuleAppBar(AppBlocs& blocs, std::function<std::shared_ptr<Project>()> project, QWidget* parent)
    : AppBarFrame(parent), m_blocs(blocs), m_project(std::move(project)) {
    setObjectName(QStringLiteral("module-app-bar"));
    TopBar* top = bar();
    QToolButton* drawer = drawerButton(QStringLiteral("Stages"), kDrawerButtonBelow);
    connect(drawer, &QToolButton::clicked, this, &ModuleAppBar::drawerRequested);

    // Each command pairs an icon, a tooltip, an object name and the member to run, so all four
    // buttons are built in one loop.
    struct Command {
        const char* icon;
        const char* tip;
        const char* name;
        void (ModuleAppBar::*run)();
    };
    const Command commands[] = {
        {"home", "My projects", "my-projects-button", &ModuleAppBar::goToMyProjects},
        {"add", "New project", "new-project-button", &ModuleAppBar::startNewProject},
        {"save", "Save", "save-button", &ModuleAppBar::save},
        {"folder_open", "Open project list", "open-project-list-button", &ModuleAppBar::openProjectList},
    };
    // The commands sit right after the menu icon, before the (empty) title's stretch.
    auto* row = static_cast<QBoxLayout*>(top->layout());
    // Inserting at successive indices after the drawer icon keeps the buttons in the table's
    // order.
    int at = row->indexOf(drawer) + 1;
    for (const Command& command : commands) {
        QToolButton* button = iconButton(QString::fromLatin1(command.icon), QString::fromLatin1(command.tip),
                                         QString::fromLatin1(command.name));
        const auto run = command.run;
        // The member pointer is copied into the lambda, because `command` refers into a local
        // array that is gone once the constructor returns.
        connect(button, &QToolButton::clicked, this, [this, run] { (this->*run)(); });
        row->insertWidget(at++, button);
    }
    QToolButton* logoutButton =
        iconButton(QStringLiteral("logout"), QStringLiteral("Logout"), QStringLiteral("logout-button"));
    connect(logoutButton, &QToolButton::clicked, this, &ModuleAppBar::logout);
    top->addTrailing(logoutButton);
    top->addTrailing(moreButton([this](QMenu* menu) { fillMenu(menu); }));
    setStrip(new RunProgressIndicator(blocs.manager()));

    const struct {
        QKeySequence keys;
        void (ModuleAppBar::*run)();
    } shortcuts[] = {{QKeySequence::Save, &ModuleAppBar::save},
                     {QKeySequence::New, &ModuleAppBar::startNewProject},
                     {QKeySequence::Open, &ModuleAppBar::openProjectList}};
    for (const auto& shortcut : shortcuts) {
        // The shortcuts belong to the bar and are guarded by windowIsFree, so pressing Save, New
        // or Open while a modal overlay is up does nothing.
        auto* key = new QShortcut(shortcut.keys, this);
        key->setContext(Qt::WindowShortcut); // only while this bar's page is the one shown
        const auto run = shortcut.run;
        connect(key, &QShortcut::activated, this, [this, run] {
            if (windowIsFree()) (this->*run)();
        });
    }
}

void ModuleAppBar::fillMenu(QMenu* menu) {
    const auto entry = [&](const char* icon, const char* text, const char* name) {
        return menuEntry(menu, QString::fromLatin1(icon), QString::fromLatin1(text), QString::fromLatin1(name));
    };
    connect(entry("home", "My projects", "my-projects-entry"), &QAction::triggered, this, [this] {
        // Straight back, without the save prompt: the mark stays for the next project left.
        if (PageStack* stack = PageStack::of(this)) stack->pushReplacement(QStringLiteral("/myprojects"));
    });
    connect(entry("save", "Save", "save-entry"), &QAction::triggered, this, &ModuleAppBar::save);
    connect(entry("folder_open", "Saved projects", "saved-projects-entry"), &QAction::triggered, this, [this] {
        // With no project, the list is opened with an empty type string.
        ProjectActions::openProjectList(this, m_blocs.manager(), m_project() ? m_project()->type : QString());
    });
    connect(entry("file_export", "Export project", "export-project-entry"), &QAction::triggered, this,
            &ModuleAppBar::exportProject);
    connect(entry("file_import", "Import project", "import-project-entry"), &QAction::triggered, this,
            &ModuleAppBar::importProject);
    menu->addSeparator();
    QAction* language = entry("language", "Language", "language-entry");
    language->setEnabled(false); // shown for the layout's sake; the sign-in screen sets the language
    addBrightnessEntry(menu, m_blocs.theme());
}

void ModuleAppBar::goToMyProjects() {
    QPointer<ModuleAppBar> self = this;
    // The QPointer covers the case where the bar is destroyed while the save prompt is open; the
    // callback then does nothing.
    ProjectActions::maybeSaveProject(this, m_blocs.manager(), m_project(), [self](bool goOn) {
        if (!goOn || !self) return;
        if (PageStack* stack = PageStack::of(self)) stack->pushReplacement(QStringLiteral("/myprojects"));
    });
}

void ModuleAppBar::startNewProject() {
    ProjectActions::newProject(this, m_blocs.manager(), m_project());
}

void ModuleAppBar::save() {
    ProjectActions::saveShownProject(this, m_blocs.manager(), m_project());
}

void ModuleAppBar::openProjectList() {
    QPointer<ModuleAppBar> self = this;
    // The project is captured once, so the list that opens after the prompt uses the type of the
    // project shown when the command began.
    const std::shared_ptr<Project> shown = m_project();
    ProjectActions::maybeSaveProject(this, m_blocs.manager(), shown, [self, shown](bool goOn) {
        if (!goOn || !self) return;
        ProjectActions::openProjectList(self, self->m_blocs.manager(), shown ? shown->type : QString());
    });
}

void ModuleAppBar::logout() {
    QPointer<ModuleAppBar> self = this;
    ProjectActions::maybeSaveProject(this, m_blocs.manager(), m_project(), [self](bool goOn) {
        if (!goOn || !self) return;
        // Logout sends the session user held by Manager, not a user stored in this bar.
        const User& user = Manager::instance().user;
        self->m_blocs.auth().add(UserLogoutEvent{user.id, user.role});
    });
}

void ModuleAppBar::exportProject() {
    ProjectActions::exportProject(this, m_project());
}

void ModuleAppBar::importProject() {
    ProjectActions::importProject(this, m_blocs.manager(), m_project());
}

bool ModuleAppBar::windowIsFree() const {
    // The window counts as free only when ModalOverlay lists nothing open over this bar; the
    // const_cast is there because openOver takes a non-const widget.
    return ModalOverlay::openOver(const_cast<ModuleAppBar*>(this)).isEmpty();
}
