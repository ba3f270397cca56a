#pragma once

#include <QWidget>

#include <memory>

class ManagerBloc;
class Project;
class QLineEdit;

// The top of a module's stage drawer: the module's picture and title, and the project's name,
// which is edited here.
class ModuleDrawerHeader : public QWidget {
    Q_OBJECT
public:
    // Whether a name edit is also handed to the session data holder or only written into the project.
    enum class NameEdits { WriteTitle, WriteTitleAndSave };

    ModuleDrawerHeader(const QString& picture, const QString& title, std::shared_ptr<Project> project,
                       ManagerBloc& manager, NameEdits edits, QWidget* parent = nullptr);

    QLineEdit* nameField() const { return m_name; }

private:
    std::shared_ptr<Project> m_project;
    QLineEdit* m_name;
};
