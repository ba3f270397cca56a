#pragma once

#include <QString>

#include <functional>
#include <memory>

class ManagerBloc;
class Project;
class QWidget;
struct MyProjects;

// The project commands shared by the bars: the save prompt, saving, new, open, export, import.
// Every command that waits for an answer takes a continuation instead of spinning an event loop.
namespace ProjectActions {

// Whether the caller may leave the project: at once without unsaved changes, otherwise after
// "Save project?" ("Yes" saves when the project has a title, "No" drops the mark, a tap
// outside answers no).
void maybeSaveProject(QWidget* place, ManagerBloc& manager, const std::shared_ptr<Project>& project,
                      std::function<void(bool)> then);

// The "Save" button and menu entry.
void saveShownProject(QWidget* place, ManagerBloc& manager, const std::shared_ptr<Project>& project);

// Shows the modal wait, fetches the list and hands over the next list that arrives. A failed
// fetch closes the wait and shows the error instead, so the window is never left locked.
void fetchProjectList(QWidget* place, ManagerBloc& manager, std::function<void(const MyProjects&)> then);

// The open flow of the module bar: the saved projects of `type` in the sheet.
void openProjectList(QWidget* place, ManagerBloc& manager, const QString& type);

// "New project" of the module bar, prompt included.
void newProject(QWidget* place, ManagerBloc& manager, const std::shared_ptr<Project>& shown);

// Where a file goes or comes from; tests replace the chooser to avoid the file dialog.
using FileChooser = std::function<QString(QWidget* place, bool forSaving, const QString& suggestedName)>;
void setFileChooser(FileChooser chooser);

void exportProject(QWidget* place, const std::shared_ptr<Project>& project);
// Opens the file's project as a new, unsaved project of the signed-in user.
void importProject(QWidget* place, ManagerBloc& manager, const std::shared_ptr<Project>& shown);

} // namespace ProjectActions
