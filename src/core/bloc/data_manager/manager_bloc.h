#pragma once

#include "bloc/bloc.h"
#include "bloc/data_manager/manager_event.h"
#include "bloc/data_manager/manager_state.h"
#include "resources/repository/material_repo.h"
#include "resources/repository/project_repo.h"

#include <memory>

// The one place from which projects and materials are exchanged with the service; screens
// learn from its states that a list arrived, a project opened or a run ended.
class ManagerBloc final : public Bloc<ManagerEvent, ManagerState> {
    Q_OBJECT
public:
    explicit ManagerBloc(std::shared_ptr<const ProjectRepo> projects = std::make_shared<ProjectRepo>(),
                         std::shared_ptr<const MaterialRepo> materials = std::make_shared<MaterialRepo>(),
                         QObject* parent = nullptr);

private:
    QCoro::Task<> handle(ManagerEvent event) override;
    QCoro::Task<> onFetchProjects();
    QCoro::Task<> onDxfExport(DxfExport event);
    QCoro::Task<> onCsvExportAnimation(CsvExportAnimation event);
    QCoro::Task<> onSaveMaterial(SaveMaterial event);
    void onDeleteMaterial(const DeleteMaterial& event);
    void onSaveProjectChanges(const SaveProjectChanges& event);
    QCoro::Task<> onSaveProject(SaveProject event);
    QCoro::Task<> onDeleteProject(DeleteProject event);
    QCoro::Task<> onRunStage(RunStage event);
    QCoro::Task<> onReadProject(ProjectSummary summary, bool updated);

    std::shared_ptr<const ProjectRepo> m_projects;
    std::shared_ptr<const MaterialRepo> m_materials;
};
