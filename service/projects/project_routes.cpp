/*
 * Serves the project routes, each handler receiving the signed-in caller's id and passing it to
 * the store with the project id, so another user's project answers as not found. Bodies are read
 * as ProjectBody or re-parsed as JsonObjectText and patched, so stored text is what the client
 * sent plus the server's id, owner and dates. run checks the body and the caller's module right,
 * calls the stage's model when there is one, and appends a UsageRow with the time of each step.
 */
#include "projects/project_routes.h"

#include "auth/signed_in.h"
#include "http/bad_request.h"
#include "projects/project_body.h"
#include "projects/project_store.h"
#include "projects/stage_catalog.h"
#include "storage/user_store.h"
#include "usage/iso_time.h"
#include "usage/usage_log_store.h"
#include "users/json_fields.h"

#include <QDateTime>
#include <QUuid>

namespace {
using Params = Router::Params;

HttpResponse notFound() {
    return HttpResponse::message(404, "project not found");
}

QString newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

iso_time::Instant now() {
    return std::chrono::system_clock::now();
}

// The title a rename or duplicate asks for; a project is listed by it, so it may not be blank.
QString requestedTitle(const Json& summary) {
    const QString title = json_fields::requiredString(summary, "title");
    if (title.trimmed().isEmpty())
        throw BadRequest("\"title\" must not be empty");
    return title;
}
} // namespace

// Each "{...}" capture arrives as p.at(0), the only capture any of these patterns has.
void ProjectRoutes::addTo(Router& router) {
    router.add("GET", "/project/{id}",
               signedIn(m_auth, [this](const HttpRequest&, const Params& p, const QString& u) {
                   return get(p.at(0), u);
               }));
    router.add("GET", "/project/userId/{userId}/summary",
               signedIn(m_auth, [this](const HttpRequest&, const Params& p, const QString& u) {
                   return summaries(p.at(0), u);
               }));
    router.add("POST", "/project",
               signedIn(m_auth, [this](const HttpRequest& r, const Params&, const QString& u) {
                   return create(r, u);
               }));
    router.add("PUT", "/project/{id}",
               signedIn(m_auth, [this](const HttpRequest& r, const Params& p, const QString& u) {
                   return update(r, p.at(0), u);
               }));
    router.add("PUT", "/project/rename/{id}",
               signedIn(m_auth, [this](const HttpRequest& r, const Params& p, const QString& u) {
                   return rename(r, p.at(0), u);
               }));
    router.add("POST", "/project/duplicate",
               signedIn(m_auth, [this](const HttpRequest& r, const Params&, const QString& u) {
                   return duplicate(r, u);
               }));
    router.add("DELETE", "/project/{id}",
               signedIn(m_auth, [this](const HttpRequest&, const Params& p, const QString& u) {
                   return remove(p.at(0), u);
               }));
    router.add("POST", "/project/run/{stage}",
               signedIn(m_auth, [this](const HttpRequest& r, const Params& p, const QString& u) {
                   return run(r, p.at(0), u);
               }));

    // The client builds paths from ids it holds, which may be empty ("/project/" for a project it
    // never stored): that names no project, and no stage.
    for (const char* method : {"GET", "PUT", "DELETE"})
        router.add(
            method, "/project",
            signedIn(m_auth, [](const HttpRequest&, const Params&, const QString&) { return notFound(); }));
    // With no stage segment, run gets an empty stage name, which goes through the catalog lookup
    // like any other.
    router.add("POST", "/project/run",
               signedIn(m_auth, [this](const HttpRequest& r, const Params&, const QString& u) {
                   return run(r, {}, u);
               }));
}

HttpResponse ProjectRoutes::get(const QString& id, const QString& userId) const {
    const std::optional<StoredProject> project = m_projects.find(id, userId);
    if (!project)
        return notFound();
    return HttpResponse::raw(200, "application/json", project->body);
}

HttpResponse ProjectRoutes::summaries(const QString& ownerId, const QString& userId) const {
    // Someone else's list is as unknown as a user that does not exist, except to an admin.
    if (ownerId != userId && (!isAdmin(userId) || !m_users.findById(ownerId)))
        return HttpResponse::message(404, "user not found");
    Json list = Json::array();
    // The list is of ownerId's projects, which for an admin may be someone other than the caller.
    for (const ProjectSummary& summary : m_projects.summariesOf(ownerId))
        list.push_back(summary.toJson());
    return HttpResponse::json(200, list);
}

HttpResponse ProjectRoutes::create(const HttpRequest& request, const QString& userId) {
    const ProjectBody body = ProjectBody::read(request.body, m_catalog);
    ProjectSummary owner;
    owner.id = newId();
    owner.userId = userId;
    // Both dates come from one clock reading, so a new project's createdAt equals its updatedAt.
    owner.createdAt = owner.updatedAt = iso_time::millis(now());
    const StoredProject project = body.stamped(owner);
    m_projects.insert(project);
    return HttpResponse::raw(200, "application/json", project.body);
}

HttpResponse ProjectRoutes::update(const HttpRequest& request, const QString& id, const QString& userId) {
    // Looked up first: an id that names none of the caller's projects ("rename" of an empty
    // "/project/rename/" among them) is not found, whatever the body.
    const std::optional<ProjectSummary> stored = m_projects.summary(id, userId);
    if (!stored)
        return notFound();
    const ProjectBody body = ProjectBody::read(request.body, m_catalog);
    // Starting from the stored summary keeps id, userId and createdAt; only updatedAt is new.
    // stamped writes all four into the sent text, overriding any the client put there.
    ProjectSummary owner = *stored;
    owner.updatedAt = iso_time::millis(now());
    const StoredProject project = body.stamped(owner);
    // A replace that changes nothing is answered as not found, like an unknown id.
    if (!m_projects.replace(project))
        return notFound();
    return HttpResponse::raw(200, "application/json", project.body);
}

HttpResponse ProjectRoutes::rename(const HttpRequest& request, const QString& id, const QString& userId) {
    // Unlike update, the body is checked before the lookup, so a blank title fails with 400 even
    // for an id the caller does not have.
    const QString title = requestedTitle(json_fields::parseObject(request.body));
    std::optional<StoredProject> project = m_projects.find(id, userId);
    if (!project)
        return notFound();
    project->summary.title = title;
    project->summary.updatedAt = iso_time::millis(now());
    // The stored text is patched rather than rebuilt, so only title and updatedAt change in it.
    // The answer is the summary, not the body.
    project->body =
        JsonObjectText::parse(project->body)
            .patched(Json{{"title", toStd(title)}, {"updatedAt", toStd(project->summary.updatedAt)}});
    if (!m_projects.replace(*project))
        return notFound();
    return HttpResponse::json(200, project->summary.toJson());
}

HttpResponse ProjectRoutes::duplicate(const HttpRequest& request, const QString& userId) {
    const Json summary = json_fields::parseObject(request.body);
    const QString sourceId = json_fields::requiredString(summary, "id");
    const QString title = requestedTitle(summary);
    // The source is looked up with the caller's id, so only the caller's own projects can be
    // copied. The copy keeps the source's other summary fields.
    std::optional<StoredProject> copy = m_projects.find(sourceId, userId);
    if (!copy)
        return notFound();
    copy->summary.id = newId();
    copy->summary.title = title;
    copy->summary.createdAt = copy->summary.updatedAt = iso_time::millis(now());
    // All four envelope values are overwritten, so the copied text carries none of the source's
    // id, title or dates.
    copy->body = JsonObjectText::parse(copy->body)
                     .patched(Json{{"id", toStd(copy->summary.id)},
                                   {"title", toStd(title)},
                                   {"updatedAt", toStd(copy->summary.updatedAt)},
                                   {"createdAt", toStd(copy->summary.createdAt)}});
    m_projects.insert(*copy);
    return HttpResponse::json(200, copy->summary.toJson());
}

HttpResponse ProjectRoutes::remove(const QString& id, const QString& userId) {
    if (!m_projects.remove(id, userId))
        return notFound();
    return HttpResponse::message(200, "deleted");
}

HttpResponse ProjectRoutes::run(const HttpRequest& request, const QString& stageName, const QString& userId) {
    const ProjectBody body = ProjectBody::read(request.body, m_catalog);
    // The lookup uses the bare kind, so "beta-" bodies reach the same stages.
    const StageCatalog::Stage* stage = m_catalog.find(toStd(body.kind()), toStd(stageName));
    if (!stage)
        throw BadRequest("unknown stage \"" + toStd(stageName) + "\" for a " + toStd(body.kind()) +
                         " project");
    // Computing is what the module rights sell: a right switched off or past its date runs nothing.
    if (!mayRun(userId, body.kind()))
        return HttpResponse::message(403, ("no right to the " + toStd(body.kind()) + " module").c_str());

    UsageRow row;
    row.userId = userId;
    row.module = body.kind();
    row.stage = stageName;
    // Launch and receipt share one value, taken from the request and written in microseconds.
    row.dateLaunchedUtc = row.apiReceivedAt = iso_time::micros(request.receivedAt);
    // A run without a readable button time is logged as pressed on arrival, so that every row
    // keeps a date the log's readers can take.
    const std::optional<Json> pressed = body.text().member("clientButtonPressedAt");
    // A button time of 5, or a string that is not a date-time, both fall back to apiReceivedAt.
    row.clientButtonPressedAt =
        pressed && pressed->is_string() && iso_time::isDateTime(toQString(pressed->get<std::string>()))
            ? toQString(pressed->get<std::string>())
            : row.apiReceivedAt;

    HttpResponse response;
    // Nothing is computed here, yet the row is still written, with every timing equal to receipt,
    // and the caller gets 500.
    if (!stage->model) {
        row.apiCalledMatlabAt = row.matlabStartedCalcAt = row.apiReceivedAt;
        row.matlabFinishedCalcAt = row.apiReceivedMatlabResponseAt = row.apiReceivedAt;
        response = HttpResponse::message(500, "not available");
    } else {
        // Only here is the body parsed into a full tree, because the model takes one; type is set
        // to the bare kind so no "beta-" prefix reaches it.
        Json project = Json::parse(body.text().text().constBegin(), body.text().text().constEnd());
        project["type"] = toStd(body.kind());
        // Two readings bracket the direct call to the model, so each pair of fields holds the same
        // value.
        row.apiCalledMatlabAt = row.matlabStartedCalcAt = iso_time::micros(now());
        const Json answered = stage->model(project);
        row.matlabFinishedCalcAt = row.apiReceivedMatlabResponseAt = iso_time::micros(now());
        response = HttpResponse::json(200, answered);
    }
    row.apiRespondedToClientAt = iso_time::micros(now());
    // Appended after the response time is taken, in both branches, so runs answered with 500 are
    // logged too.
    m_usage.append(row);
    return response;
}

bool ProjectRoutes::mayRun(const QString& userId, const QString& kind) const {
    const std::optional<UserRecord> user = m_users.findById(userId);
    if (!user) return false;
    // Local current time, handed to each module's grantsAt.
    const QDateTime now = QDateTime::currentDateTime();
    // The first record with this kind decides, even if a later one would grant; no matching
    // record, or no such user, means no right.
    for (const ModuleRecord& module : user->modules) {
        if (module.type == kind) return module.grantsAt(now);
    }
    return false;
}

bool ProjectRoutes::isAdmin(const QString& userId) const {
    const std::optional<UserRecord> user = m_users.findById(userId);
    // The role must equal "admin" exactly; an unknown user is never an admin.
    return user && user->role == QLatin1String("admin");
}
