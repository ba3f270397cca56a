/*
 * Builds the service calls about projects and sends them through the shared HTTP helper. Calls
 * that carry a whole project first encode it on a worker thread and pass the bytes as the encoded
 * body, which the helper sends unchanged. Most calls leave classification to sendRequest. runStage
 * instead takes the raw answer, checks the status and UTF-8 itself, and parses the body on a
 * worker thread.
 */
#include "resources/repository/project_repo.h"

#include "models/project/project.h"
#include "models/project/project_summary.h"
#include "resources/repository/http.h"
#include "resources/repository/parse_json_in_background.h"

#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

#include <simdjson.h>

// The lambda holds its own copy of the shared pointer, so the project stays alive while the worker
// encodes it even if the caller drops its reference.
QCoro::Task<QByteArray> encodeProjectInBackground(std::shared_ptr<Project> project) {
    QFuture<QByteArray> encoded =
        QtConcurrent::run([project] { return QByteArray::fromStdString(project->toJsonText()); });
    co_return co_await encoded;
}

QCoro::Task<ApiResult> ProjectRepo::getProjectListByUserId(QString userId) const {
    return sendRequest(httpCall("GET", QStringLiteral("/project/userId/%1/summary").arg(userId),
                            QStringLiteral("getProjectListByUserId")));
}

QCoro::Task<ApiResult> ProjectRepo::getProjectById(QString id) const {
    return sendRequest(httpCall("GET", QStringLiteral("/project/") + id, QStringLiteral("getProjectById")));
}

QCoro::Task<ApiResult> ProjectRepo::createProject(std::shared_ptr<Project> project) const {
    HttpCall c = httpCall("POST", QStringLiteral("/project"), QStringLiteral("createProject"));
    c.encodedBody = co_await encodeProjectInBackground(project);
    co_return co_await sendRequest(std::move(c));
}

QCoro::Task<ApiResult> ProjectRepo::updateProject(std::shared_ptr<Project> project) const {
    // The id goes into the path even when it is empty; the service then answers 404.
    HttpCall c = httpCall("PUT", QStringLiteral("/project/") + project->id, QStringLiteral("updateProject"));
    // With a prefix set, the helper logs the answer after that prefix before classifying it.
    c.responseLogPrefix = QStringLiteral("RESPOOONSE: ");
    c.encodedBody = co_await encodeProjectInBackground(project);
    co_return co_await sendRequest(std::move(c));
}

QCoro::Task<ApiResult> ProjectRepo::renameProject(const ProjectSummary& summary) const {
    HttpCall c = httpCall("PUT", QStringLiteral("/project/rename/") + summary.id, QStringLiteral("renameProject"));
    c.body = summary.toJson();
    c.responseLogPrefix = QStringLiteral(" ");
    return sendRequest(std::move(c));
}

QCoro::Task<ApiResult> ProjectRepo::duplicateProject(const ProjectSummary& summary) const {
    HttpCall c = httpCall("POST", QStringLiteral("/project/duplicate"), QStringLiteral("duplicateProject"));
    c.body = summary.toJson();
    c.responseLogPrefix = QStringLiteral(" ");
    return sendRequest(std::move(c));
}

QCoro::Task<ApiResult> ProjectRepo::deleteProject(QString id) const {
    return sendRequest(httpCall("DELETE", QStringLiteral("/project/") + id, QStringLiteral("deleteProject")));
}

QCoro::Task<ApiResult> ProjectRepo::runStage(QString stage, std::shared_ptr<Project> project) const {
    // This edits the caller's shared project, not a copy: a type "beta-x" stays "x" after the
    // call. 5 is the length of "beta-".
    if (project->type.startsWith(QLatin1String("beta-"))) project->type.remove(0, 5);
    HttpCall c = httpCall("POST", QStringLiteral("/project/run/") + stage, QStringLiteral("running stage"));
    c.encodedBody = co_await encodeProjectInBackground(project);
    const RawAnswer answer = co_await sendRawRequest(std::move(c));
    // Status 0 means no response arrived. The reason is logged and 0 is returned, the same result
    // sendRequest gives in that case.
    if (answer.status == 0) {
        qCWarning(lcHttp).noquote() << QStringLiteral("Error running stage: ") + answer.error;
        co_return 0;
    }
    if (answer.status != 200) co_return answer.status;
    // Checking the bytes is all that UTF-8 decoding has to do here; the parser reads them as they are.
    if (!simdjson::validate_utf8(answer.body.constData(), size_t(answer.body.size()))) {
        qCWarning(lcHttp).noquote() << QStringLiteral("Error running stage: the answer is not valid UTF-8");
        co_return 0;
    }
    // A 200 body that is valid UTF-8 but not a JSON object still succeeds, as an empty object.
    co_return co_await parseJsonInBackground(answer.body);
}
