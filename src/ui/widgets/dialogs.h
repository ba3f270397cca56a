#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ManagerBloc;
class ModalOverlay;
class QWidget;
struct ProjectSummary;

// The shared dialogs and messages of the project screens.
namespace Dialogs {

// A titled card with content and a row of buttons. `done` gets the index of the button
// pressed, or -1 when a dismissible dialog was closed by a tap outside it or Escape.
ModalOverlay* showDialog(QWidget* place, const QString& objectName, const QString& title, QWidget* content,
                         const QStringList& buttons, bool dismissible, std::function<void(int)> done);

// "Error message: <message>" under the title; only "Accept" closes it.
ModalOverlay* showErrorDialog(QWidget* place, const QString& title, const QString& message);

void snackbarMsg(QWidget* place, const QString& text);

// Asks before deleting; on "Accept" sends DeleteProject, shows "Project deleted" and calls
// `onDeleted` half a second later.
ModalOverlay* deleteProjectDialog(QWidget* place, ManagerBloc& manager, const ProjectSummary& summary,
                                  std::function<void()> onDeleted);

// A text field in a dialog; `done` gets the text, or nothing when the dialog was cancelled.
ModalOverlay* askForText(QWidget* place, const QString& objectName, const QString& title, const QString& label,
                         const QString& initial, const QString& accept,
                         std::function<void(std::optional<QString>)> done);

// A spinner that only the caller can close.
ModalOverlay* showModalWait(QWidget* place);

} // namespace Dialogs
