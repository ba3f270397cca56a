/*
 * The requests the project and material manager accepts, one struct per kind and all gathered in
 * one variant. Most carry the record they act on; the two exports carry a path and the sizing
 * output to write.
 */
#pragma once

#include "models/material_model.h"
#include "models/project/project_summary.h"
#include "models/project/project_types/cam/sizing_output.h"

#include <QString>

#include <memory>
#include <variant>

// Only held through shared pointers here, so a declaration suffices.
class Project;

struct FetchProjects {};
struct DxfExport {
    QString kind;
    QString path; // without extension
    cam::SizingOutput output;
};
struct CsvExportAnimation {
    QString name;
    QString path; // without extension
    cam::SizingOutput output;
};
struct SaveMaterial {
    MaterialModel material;
};
struct DeleteMaterial {
    MaterialModel material;
};
// Replaces the in-memory project only; SaveProject is the one that reaches the service.
struct SaveProjectChanges {
    std::shared_ptr<Project> project;
};
struct SaveProject {
    std::shared_ptr<Project> project;
};
struct RenameProject {
    ProjectSummary summary; // carrying the new title
};
struct DuplicateProject {
    ProjectSummary summary; // of the copy
};
struct DeleteProject {
    ProjectSummary summary;
};
struct RunStage {
    // "mesh" is answered locally; any other name is sent to the service.
    QString stage;
};
struct EndStage {};
struct GoToModule {
    ProjectSummary summary;
};
struct UpdateProject {
    ProjectSummary summary;
};

using ManagerEvent = std::variant<FetchProjects, DxfExport, CsvExportAnimation, SaveMaterial, DeleteMaterial,
                                  SaveProjectChanges, SaveProject, RenameProject, DuplicateProject, DeleteProject,
                                  RunStage, EndStage, GoToModule, UpdateProject>;
