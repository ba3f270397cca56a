#pragma once

#include "resources/repository/api_result.h"

#include <QString>

#include <memory>

#include <qcorotask.h>

class Project;
struct ProjectSummary;

// Service calls about projects.
class ProjectRepo {
public:
    virtual ~ProjectRepo() = default;
    virtual QCoro::Task<ApiResult> getProjectListByUserId(QString userId) const;
    virtual QCoro::Task<ApiResult> getProjectById(QString id) const;
    virtual QCoro::Task<ApiResult> createProject(std::shared_ptr<Project> project) const;
    virtual QCoro::Task<ApiResult> updateProject(std::shared_ptr<Project> project) const;
    virtual QCoro::Task<ApiResult> renameProject(const ProjectSummary& summary) const;
    virtual QCoro::Task<ApiResult> duplicateProject(const ProjectSummary& summary) const;
    virtual QCoro::Task<ApiResult> deleteProject(QString id) const;
    // Drops a leading "beta-" from the project's own type, posts it and returns the answer: the
    // project object on 200 (an empty object when the text is no JSON object), otherwise the
    // status, or 0 without a response or for bytes that are not UTF-8.
    virtual QCoro::Task<ApiResult> runStage(QString stage, std::shared_ptr<Project> project) const;
};

// The project encoded as JSON text, on a worker thread: large projects take tens of milliseconds.
// Arguments are passed in the exact parameter types: g++ 12 mishandles converted temporaries
// inside co_await expressions.
QCoro::Task<QByteArray> encodeProjectInBackground(std::shared_ptr<Project> project);
