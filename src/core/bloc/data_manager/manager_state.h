/*
 * The states the project and material manager publishes; the project-bearing ones share the
 * current project rather than a copy of it.
 */
#pragma once

#include "models/project/project_summary.h"
#include "models/user/user.h"

#include <QList>
#include <QString>

#include <memory>
#include <variant>

class Project;

struct InitialState {};
struct LoadingProjectList {};
struct MyProjects {
    User user;
    QList<ProjectSummary> projects;
};
struct ProjectDetailsState {
    std::shared_ptr<Project> project;
};
struct ProjectUpdated {
    std::shared_ptr<Project> project;
};
struct ProcessingRequest {
    /* The manager publishes this only with zero. */
    double seconds = 0.0;
};
struct ProcessedRun {
    std::shared_ptr<Project> project;
};
struct ErrorRun {
    QString title;
    QString message;
};

using ManagerState = std::variant<InitialState, LoadingProjectList, MyProjects, ProjectDetailsState, ProjectUpdated,
                                  ProcessingRequest, ProcessedRun, ErrorRun>;
