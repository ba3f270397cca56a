/*
 * Implements the project commands as free functions over the manager bloc, the page stack and the
 * dialogs, each reporting back through callbacks instead of return values. maybeSaveProject is the
 * gate that newProject and importProject pass before replacing the shown project. fetchProjectList
 * shows a modal wait, queues a fetch and hands the next list or error to its caller, and
 * openProjectList builds on it. Created and imported projects become Manager's current project and
 * replace the current page with their module route. Export and import go through a replaceable
 * file chooser that defaults to Qt's file dialogs in the documents folder.
 */
#include "screens/my_projects/project_actions.h"

#include "app/page_stack.h"
#include "app/project_route_argument.h"
#include "app/routes.h"
#include "bloc/data_manager/manager_bloc.h"
#include "models/manager.h"
#include "models/project/project.h"
#include "resources/file_storage/project_file.h"
#include "screens/my_projects/saved_projects_sheet.h"
#include "widgets/dialogs.h"
#include "widgets/modal_overlay.h"

#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>

namespace ProjectActions {

namespace {

// Shared by the save prompt and the Save command whenever there is no project or its title is
// empty.
const QString kNoTitle = QStringLiteral("Please enter a project name before saving.");

// A function-local static, so the default chooser is built on first use and setFileChooser
// overwrites this same object for all later calls.
FileChooser& chooser() {
    static FileChooser current = [](QWidget* place, bool forSaving, const QString& suggestedName) {
        const QString filter = QStringLiteral("Zentrik project (*.json);;All files (*)");
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Saving proposes suggestedName inside the documents folder; opening starts in that folder
        // and ignores suggestedName.
        if (forSaving) {
            return QFileDialog::getSaveFileName(place, QStringLiteral("Export project"),
                                                QDir(folder).filePath(suggestedName), filter);
        }
        return QFileDialog::getOpenFileName(place, QStringLiteral("Import project"), folder, filter);
    };
    return current;
}

// A file name from a title: no separators or other characters file systems refuse.
QString fileNameFor(const Project& project) {
    // Worked example: the title " a/b: c " trims to "a/b: c", the slash and colon become
    // underscores, giving "a_b_ c.json".
    QString name = project.title.trimmed();
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name) {
        // Control characters below 0x20 are replaced by an underscore as well.
        if (refused.contains(c) || c.unicode() < 0x20) c = QLatin1Char('_');
    }
    // An empty title or one starting with a dot gets the type as a prefix, e.g. type "cam" with an
    // empty title gives "cam-.json" and ".x" gives "cam-.x.json".
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) name.prepend(project.type + QLatin1Char('-'));
    return name + QStringLiteral(".json");
}

// The module screen of the project, with the project as the route's argument.
void openInPlace(QWidget* place, const std::shared_ptr<Project>& project) {
    // Replaces the current page, so going back skips the page that started the command; without a
    // page stack nothing opens.
    if (PageStack* stack = PageStack::of(place))
        stack->pushReplacement(QLatin1Char('/') + project->type, projectRouteArgument(project));
}

} // namespace

void maybeSaveProject(QWidget* place, ManagerBloc& manager, const std::shared_ptr<Project>& project,
                      std::function<void(bool)> then) {
    // Without unsaved changes the continuation runs at once, with no dialog.
    if (!Manager::instance().hasUnsavedChanges) {
        then(true);
        return;
    }
    // The answer comes later, so the widget and the bloc are held by guards that turn null if they
    // are destroyed first.
    QPointer<QWidget> where = place;
    QPointer<ManagerBloc> bloc = &manager;
    Dialogs::showDialog(place, QStringLiteral("save-project-dialog"), QStringLiteral("Save project?"), nullptr,
                        {QStringLiteral("No"), QStringLiteral("Yes")}, true,
                        [where, bloc, project, then = std::move(then)](int button) {
                            // Clearing the mark also makes later prompts pass at once until
                            // something marks the project changed again.
                            if (button == 0) { // "No": the changes stay in memory, unsaved
                                Manager::instance().hasUnsavedChanges = false;
                                then(true);
                                return;
                            }
                            // This branch is also taken when the bloc was destroyed before the
                            // answer came.
                            if (button != 1 || !bloc) { // closed by a tap outside
                                then(false);
                                return;
                            }
                            // A project without a title cannot be saved, so the caller is told not
                            // to go on.
                            if (!project || project->title.isEmpty()) {
                                Dialogs::snackbarMsg(where, kNoTitle);
                                then(false);
                                return;
                            }
                            // The mark is cleared before the save is queued, and the continuation
                            // runs without waiting for the save's outcome.
                            Manager::instance().hasUnsavedChanges = false;
                            bloc->add(SaveProject{project});
                            Dialogs::snackbarMsg(where, QStringLiteral("Saved as: ") + project->title);
                            then(true);
                        });
}

void saveShownProject(QWidget* place, ManagerBloc& manager, const std::shared_ptr<Project>& project) {
    // Same rule as the prompt's "Yes": no project or an empty title only shows the message.
    if (!project || project->title.isEmpty()) {
        Dialogs::snackbarMsg(place, kNoTitle);
        return;
    }
    Manager::instance().hasUnsavedChanges = false;
    manager.add(SaveProject{project});
    Dialogs::snackbarMsg(place, QStringLiteral("Saved as: ") + project->title);
}

void fetchProjectList(QWidget* place, ManagerBloc& manager, std::function<void(const MyProjects&)> then) {
    QPointer<QWidget> where = place;
    ModalOverlay* wait = Dialogs::showModalWait(place);
    // The connection lives as long as the wait: it goes with the page that opened it.
    auto* listener = new QObject(wait);
    QObject::connect(&manager, &BlocBase::stateChanged, listener,
                     [where, wait, listener, bloc = &manager, then = std::move(then)] {
                         const ManagerState state = bloc->state();
                         const bool listed = std::holds_alternative<MyProjects>(state);
                         // Other states are ignored and the listener stays connected until a list
                         // or an error arrives.
                         if (!listed && !std::holds_alternative<ErrorRun>(state)) return;
                         // Once only: the listener goes with the wait, after this call.
                         QObject::disconnect(bloc, nullptr, listener, nullptr);
                         listener->deleteLater();
                         wait->closeOverlay();
                         // The wait closes even when the page is gone; only the answer is dropped
                         // then.
                         if (!where) return;
                         if (listed) {
                             // The state copied above is handed over, so the continuation reads
                             // the list even if the bloc moves on while it runs.
                             then(std::get<MyProjects>(state));
                         } else {
                             const ErrorRun& error = std::get<ErrorRun>(state);
                             Dialogs::showErrorDialog(where, error.title, error.message);
                         }
                     });
    // Queued only after the listener is connected, so its answer is not missed.
    manager.add(FetchProjects{});
}

void openProjectList(QWidget* place, ManagerBloc& manager, const QString& type) {
    QPointer<QWidget> where = place;
    fetchProjectList(place, manager, [where, bloc = &manager, type](const MyProjects& state) {
        // This message appears only when the whole list is empty; a list holding other types only
        // still opens the sheet, with no rows.
        if (state.projects.isEmpty()) {
            Dialogs::snackbarMsg(where, QStringLiteral("No projects available for this module."));
            return;
        }
        QList<ProjectSummary> ofType;
        for (const ProjectSummary& summary : state.projects) {
            if (summary.type == type) ofType.append(summary);
        }
        // No deletion callback is passed, as this flow keeps no list of its own to update.
        SavedProjectsSheet::open(where, *bloc, ofType);
    });
}

void newProject(QWidget* place, ManagerBloc& manager, const std::shared_ptr<Project>& shown) {
    QPointer<QWidget> where = place;
    QPointer<ManagerBloc> bloc = &manager;
    // Without a shown project the new project is of kind "cam".
    const QString type = shown ? shown->type : QStringLiteral("cam");
    maybeSaveProject(place, manager, shown, [where, bloc, type](bool goOn) {
        if (!goOn || !where) return;
        Dialogs::askForText(where, QStringLiteral("new-project-dialog"), QStringLiteral("New Project"),
                            QStringLiteral("Project name"), QString(), QStringLiteral("Create"),
                            [where, bloc, type](std::optional<QString> text) {
                                // A cancelled dialog, a blank name or a page or bloc destroyed
                                // meanwhile creates nothing.
                                if (!text || text->trimmed().isEmpty() || !where || !bloc) return;
                                std::shared_ptr<Project> project =
                                    Project::empty(type, Manager::instance().user.id);
                                project->title = *text; // as typed, blanks included
                                // The project becomes Manager's current one before the save is
                                // queued and before its route opens.
                                Manager::instance().project = project;
                                bloc->add(SaveProject{project});
                                Dialogs::snackbarMsg(where, QStringLiteral("Project \"%1\" created").arg(*text));
                                openInPlace(where, project);
                            });
    });
}

void setFileChooser(FileChooser replacement) {
    // The replacement serves every later export and import.
    chooser() = std::move(replacement);
}

void exportProject(QWidget* place, const std::shared_ptr<Project>& project) {
    if (!project) return;
    // The chooser proposes the name built from the title; an empty path means the user cancelled.
    const QString path = chooser()(place, true, fileNameFor(*project));
    if (path.isEmpty()) return;
    // ProjectFile::write returns an empty string on success, otherwise the message that is shown.
    const QString failure = ProjectFile::write(path, *project);
    if (!failure.isEmpty()) {
        Dialogs::showErrorDialog(place, QStringLiteral("Export project"), failure);
        return;
    }
    Dialogs::snackbarMsg(place, QStringLiteral("Project exported to %1").arg(QDir::toNativeSeparators(path)));
}

void importProject(QWidget* place, ManagerBloc& manager, const std::shared_ptr<Project>& shown) {
    QPointer<QWidget> where = place;
    maybeSaveProject(place, manager, shown, [where](bool goOn) {
        if (!goOn || !where) return;
        // The file is chosen only after the save prompt allowed going on.
        const QString path = chooser()(where, false, QString());
        if (path.isEmpty()) return;
        // The result holds either a failure message or the project read with the signed-in user's
        // id.
        auto read = ProjectFile::read(path, Manager::instance().user.id);
        if (const QString* failure = std::get_if<QString>(&read)) {
            Dialogs::showErrorDialog(where, QStringLiteral("Import project"), *failure);
            return;
        }
        // The project moves from the unique_ptr into shared ownership, so Manager and the route
        // argument can both hold it.
        std::shared_ptr<Project> project = std::move(std::get<std::unique_ptr<Project>>(read));
        // A kind without a module screen is refused here rather than opened.
        if (!hasModuleScreen(project->type)) {
            Dialogs::showErrorDialog(where, QStringLiteral("Import project"),
                                     QStringLiteral("Projects of the kind \"%1\" cannot be opened in this version.")
                                         .arg(project->type));
            return;
        }
        Manager::instance().project = project;
        // Not on the service until saved: leaving asks first.
        Manager::instance().hasUnsavedChanges = true;
        Dialogs::snackbarMsg(where, QStringLiteral("Project \"%1\" imported").arg(project->title));
        openInPlace(where, project);
    });
}

} // namespace ProjectActions
