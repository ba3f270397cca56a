/*
 * Carries out each project and material request: every event kind goes to one handler, which calls
 * the project or material repository, records the result in the process-wide Manager and publishes
 * a state for the screens. Each handler copies its repository pointer before waiting, so the
 * repository outlives the holder if the holder is destroyed meanwhile; handlers that publish after
 * a wait first check a QPointer to the holder. Large answers are decoded on a worker thread
 * through QtConcurrent and awaited. Some handlers (saving, renaming, duplicating) publish no state
 * and only keep the Manager's lists in step.
 */
#include "bloc/data_manager/manager_bloc.h"

#include "bloc/data_manager/run_answer.h"
#include "models/decode_error.h"
#include "models/manager.h"
#include "models/project/project.h"
#include "resources/file_storage/cam_profile_export.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

Q_DECLARE_LOGGING_CATEGORY(lcBloc)

namespace {

// Logs the action between plus signs at info level, e.g. marker("running") logs "+++++++ running
// +++++++".
void marker(const char* action) { qCInfo(lcBloc).noquote() << QStringLiteral("+++++++ %1 +++++++").arg(action); }

// Maps a run's failing status to a title and message: 500 and 0 have their own texts, 404 reads as
// an unauthorized action, and any other code, e.g. 400, as incorrect inputs.
ErrorRun runError(int status) {
    if (status == 500) {
        return {QStringLiteral("Resource not available"), QStringLiteral("This functionality is not yet available.")};
    }
    if (status == 0) {
        return {QStringLiteral("Server not available or object error"),
                QStringLiteral("The API server is not available or there is an error on project when encode step.")};
    }
    if (status == 404) {
        return {QStringLiteral("Unauthorized action"), QStringLiteral("You are not authorized to use this service.")};
    }
    return {QStringLiteral("Incorrect inputs"), QStringLiteral("Please check the input values.")};
}

// Takes over what the service assigned to a newly created project, so that the next save updates it.
void adoptStoredIdentity(Project& project, const Json& stored) {
    // A non-object answer leaves the project exactly as it was.
    if (!stored.is_object()) return;
    if (const auto id = stored.find("id"); id != stored.end() && id->is_string()) {
        project.id = QString::fromStdString(id->get<std::string>());
    }
    // Pairs each answer key with a pointer to the Project member it fills, so both dates share one
    // body.
    for (const auto& [key, field] : {std::pair{"createdAt", &Project::createdAt}, {"updatedAt", &Project::updatedAt}}) {
        const auto text = stored.find(key);
        if (text == stored.end() || !text->is_string()) continue;
        // A missing, non-text or unparsable date keeps the project's old value.
        if (const auto date = DateTime::parse(QString::fromStdString(text->get<std::string>()))) project.*field = *date;
    }
}

} // namespace

ManagerBloc::ManagerBloc(std::shared_ptr<const ProjectRepo> projects, std::shared_ptr<const MaterialRepo> materials,
                         QObject* parent)
    : Bloc(InitialState{}, parent), m_projects(std::move(projects)), m_materials(std::move(materials)) {}

// Exactly one branch runs per event. DeleteMaterial, SaveProjectChanges and EndStage do their work
// without waiting, so they finish before add() returns.
QCoro::Task<> ManagerBloc::handle(ManagerEvent event) {
    // Each branch hands its event on by value: the handler may outlive this frame's turn.
    if (std::holds_alternative<FetchProjects>(event)) {
        co_await onFetchProjects();
    } else if (auto* dxf = std::get_if<DxfExport>(&event)) {
        co_await onDxfExport(std::move(*dxf));
    } else if (auto* csv = std::get_if<CsvExportAnimation>(&event)) {
        co_await onCsvExportAnimation(std::move(*csv));
    } else if (auto* save = std::get_if<SaveMaterial>(&event)) {
        co_await onSaveMaterial(std::move(*save));
    } else if (auto* drop = std::get_if<DeleteMaterial>(&event)) {
        onDeleteMaterial(*drop);
    } else if (auto* changes = std::get_if<SaveProjectChanges>(&event)) {
        onSaveProjectChanges(*changes);
    } else if (auto* saveProject = std::get_if<SaveProject>(&event)) {
        co_await onSaveProject(std::move(*saveProject));
    } else if (auto* rename = std::get_if<RenameProject>(&event)) {
        // The local copy keeps the repository alive across the wait. The rename's answer is not
        // read: no state is published and the Manager's lists are left unchanged.
        const auto repo = m_projects;
        co_await repo->renameProject(rename->summary);
    } else if (auto* duplicate = std::get_if<DuplicateProject>(&event)) {
        // As with renaming, the copy's answer is not recorded and no state is published.
        const auto repo = m_projects;
        co_await repo->duplicateProject(duplicate->summary);
    } else if (auto* remove = std::get_if<DeleteProject>(&event)) {
        co_await onDeleteProject(std::move(*remove));
    } else if (auto* run = std::get_if<RunStage>(&event)) {
        co_await onRunStage(std::move(*run));
    } else if (std::holds_alternative<EndStage>(event)) {
        emitState(InitialState{});
    } else if (auto* open = std::get_if<GoToModule>(&event)) {
        // Opening and updating share one reader; they differ only in the state published at the
        // end.
        co_await onReadProject(std::move(open->summary), false);
    } else if (auto* update = std::get_if<UpdateProject>(&event)) {
        co_await onReadProject(std::move(update->summary), true);
    }
}

QCoro::Task<> ManagerBloc::onFetchProjects() {
    QPointer self{this};
    const auto repo = m_projects;
    marker("fetch projects && materials");
    // Screens see the loading state before the request starts.
    emitState(LoadingProjectList{});
    const ApiResult answer = co_await repo->getProjectListByUserId(Manager::instance().user.id);
    if (!self) co_return;
    if (const int* status = std::get_if<int>(&answer)) {
        // 500, 404 and 0 (no response) all read as an unavailable resource; any other status, e.g.
        // 401, reads as offline servers.
        if (*status == 500 || *status == 404 || *status == 0) {
            emitState(ErrorRun{QStringLiteral("Resource not available"),
                               QStringLiteral("This functionality is not yet available.")});
        } else {
            emitState(
                ErrorRun{QStringLiteral("Offline servers"), QStringLiteral("The servers are not running right now.")});
        }
        co_return;
    }
    const Json& list = std::get<Json>(answer);
    // A DecodeError thrown here ends this handler and is logged by the launcher.
    if (!list.is_array()) throw DecodeError("project list: the answer is not a list");
    QList<ProjectSummary> summaries;
    summaries.reserve(qsizetype(list.size()));
    for (const Json& element : list) summaries.append(ProjectSummary::fromJson(element));
    Manager& manager = Manager::instance();
    manager.projectList = std::move(summaries);
    // Each fetch empties the material list.
    manager.materialList.clear();
    // The state carries copies of the user and the list as they stand now.
    emitState(MyProjects{manager.user, manager.projectList});
}

QCoro::Task<> ManagerBloc::onDxfExport(DxfExport event) {
    marker("export to dxf");
    try {
        // Any std::exception from writing the file is logged as denied access; no state is
        // published.
        co_await CamProfileExport::writeDxf(event.kind, event.path, std::move(event.output));
    } catch (const std::exception& error) {
        qCWarning(lcBloc).noquote() << "Access denied on the directory" << error.what();
    }
}

QCoro::Task<> ManagerBloc::onCsvExportAnimation(CsvExportAnimation event) {
    marker("export animation to csv");
    // Exceptions are not caught here, so they reach the launcher's log.
    co_await CamProfileExport::writeAnimationCsv(event.name, event.path, std::move(event.output));
}

QCoro::Task<> ManagerBloc::onSaveMaterial(SaveMaterial event) {
    const auto repo = m_materials;
    MaterialModel material = std::move(event.material);
    // A material without an id has never been stored: it is created, and keeps the id it is given.
    if (material.id.isEmpty()) {
        const ApiResult answer = co_await repo->createMaterial(material);
        const Json* stored = std::get_if<Json>(&answer);
        // An error status, or an answer without a text id, drops the material: it is not added to
        // the list.
        if (!stored || !stored->is_object() || !stored->contains("id") || !stored->at("id").is_string()) co_return;
        material.id = QString::fromStdString(stored->at("id").get<std::string>());
        // The material is appended with the id the service gave it, so a later save takes the
        // update path.
        Manager::instance().materialList.append(material);
        co_return;
    }
    const ApiResult answer = co_await repo->updateMaterial(material);
    // The list is changed only when the service answered with JSON.
    if (!isJson(answer)) co_return;
    for (MaterialModel& existing : Manager::instance().materialList) {
        // Every entry with a matching id is replaced, not just the first.
        if (existing.id == material.id) existing = material;
    }
}

void ManagerBloc::onDeleteMaterial(const DeleteMaterial& event) {
    Manager& manager = Manager::instance();
    // The list changes before the request is sent, so the published state already lacks the
    // material.
    manager.deleteMaterialFromList(event.material);
    [[maybe_unused]] auto pending = m_materials->deleteMaterial(event.material); // not waited for
    emitState(MyProjects{manager.user, manager.projectList});
}

void ManagerBloc::onSaveProjectChanges(const SaveProjectChanges& event) {
    marker("save project changes locally");
    // Only the in-memory project changes; nothing is sent to the service.
    Manager::instance().project = event.project;
}

QCoro::Task<> ManagerBloc::onSaveProject(SaveProject event) {
    const auto repo = m_projects;
    marker("save project to DB");
    std::shared_ptr<Project> project = std::move(event.project);
    // A save without a project is ignored.
    if (!project) co_return;
    // The project's presence in the list decides between updating and creating; the update's
    // answer is not read.
    if (Manager::instance().projectExists(project->id)) {
        co_await repo->updateProject(project);
    } else {
        const ApiResult answer = co_await repo->createProject(project);
        // A created project takes the id and dates the service assigned; on an error status it
        // keeps its own.
        if (const Json* stored = std::get_if<Json>(&answer)) adoptStoredIdentity(*project, *stored);
    }
    Manager& manager = Manager::instance();
    manager.project = project;
    // The saved project becomes current and its summary replaces the listed one with the same id
    // or is appended.
    manager.saveProjectToList();
}

QCoro::Task<> ManagerBloc::onDeleteProject(DeleteProject event) {
    marker("delete project");
    Manager& manager = Manager::instance();
    // As with materials, the list is changed first and the deletion request is sent without
    // waiting.
    manager.deleteProjectFromList(event.summary);
    [[maybe_unused]] auto pending = m_projects->deleteProject(event.summary.id); // not waited for
    emitState(MyProjects{manager.user, manager.projectList});
    co_return;
}

QCoro::Task<> ManagerBloc::onRunStage(RunStage event) {
    QPointer self{this};
    const auto repo = m_projects;
    marker("running");
    // Every run starts by publishing the processing state with zero seconds.
    emitState(ProcessingRequest{0.0});
    const std::shared_ptr<Project> current = Manager::instance().project;
    // The "mesh" stage needs no service call: the current project, which may be null, is published
    // as processed.
    if (event.stage == QLatin1String("mesh")) {
        emitState(ProcessedRun{current});
        co_return;
    }
    if (!current) {
        emitState(runError(0)); // nothing to encode
        co_return;
    }
    ApiResult answer = co_await repo->runStage(event.stage, current);
    if (!self) co_return;
    if (const int* status = std::get_if<int>(&answer)) {
        // A 202 status counts as a finished run; the Manager's project is read again after the
        // wait and published.
        if (*status == 202) {
            emitState(ProcessedRun{Manager::instance().project});
        } else {
            emitState(runError(*status));
        }
        co_return;
    }
    // Whole projects run to many megabytes: their records are built on a worker thread.
    QFuture<RunAnswer> reading = QtConcurrent::run(
        [json = std::move(std::get<Json>(answer)), stage = event.stage]() mutable {
            return RunAnswer::read(std::move(json), stage);
        });
    const RunAnswer result = co_await reading;
    if (!self) co_return;
    switch (result.kind) {
    case RunAnswer::Kind::processed:
        // Only a processed answer replaces the Manager's current project.
        Manager::instance().project = result.project;
        emitState(ProcessedRun{result.project});
        break;
    case RunAnswer::Kind::inputErrors:
        qCInfo(lcBloc).noquote() << "++++ calculus error ++++";
        emitState(ErrorRun{QStringLiteral("Incorrect inputs"), result.errors});
        break;
    case RunAnswer::Kind::withoutOutput:
        // The answer is a project but carries no result for the stage: say so rather than spin forever.
        emitState(ErrorRun{QStringLiteral("Unexpected inputs"),
                           QStringLiteral("The service answered without results for this stage.")});
        break;
    case RunAnswer::Kind::unexpected:
        qCWarning(lcBloc).noquote() << "Project parsing error. Unexpected data structure from matlab response.";
        emitState(ErrorRun{QStringLiteral("Unexpected inputs"),
                           QStringLiteral("These combination of inputs give an unexpected result.")});
        break;
    }
}

QCoro::Task<> ManagerBloc::onReadProject(ProjectSummary summary, bool updated) {
    QPointer self{this};
    const auto repo = m_projects;
    ApiResult answer = co_await repo->getProjectById(summary.id);
    if (!self) co_return;
    // Only a JSON object is decoded; an error status or any other JSON skips to the fallback
    // below.
    if (Json* object = std::get_if<Json>(&answer); object && object->is_object()) {
        QFuture<std::shared_ptr<Project>> decoding = QtConcurrent::run(
            [json = std::move(*object)]() mutable { return std::shared_ptr<Project>(Project::fromJson(json)); });
        std::shared_ptr<Project> project = co_await decoding;
        if (!self) co_return;
        Manager::instance().project = std::move(project);
    }
    // On a failed or unusable fetch, the project already held is published instead; with none
    // held, nothing is published.
    const std::shared_ptr<Project> current = Manager::instance().project;
    if (!current) co_return;
    if (updated) {
        emitState(ProjectUpdated{current});
    } else {
        emitState(ProjectDetailsState{current});
    }
}
