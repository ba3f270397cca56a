#pragma once

#include "models/material_model.h"
#include "models/project/project_summary.h"
#include "models/user/user.h"

#include <QList>

#include <memory>

class Project;

// Session data for the whole process. It outlives application restarts on purpose:
// only sign-in and sign-out replace the user.
class Manager {
public:
    static Manager& instance();

    User user = User::empty();
    std::shared_ptr<Project> project; // none until a project is created or opened
    QList<ProjectSummary> projectList;
    QList<MaterialModel> materialList;
    bool hasUnsavedChanges = false;

    bool projectExists(const QString& id) const;
    // Puts the current project's summary in place of the first with its id, or appends it.
    void saveProjectToList();
    void deleteProjectFromList(const ProjectSummary& summary);
    void deleteMaterialFromList(const MaterialModel& material);

private:
    Manager() = default;
};
