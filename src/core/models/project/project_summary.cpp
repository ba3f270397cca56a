/*
 * Reads and writes the short list form of a project, and builds that form from a full Project.
 * Reading goes through RecordReader under the label "project summary". Like full project decoding,
 * it removes the first "beta-" from the type.
 */
#include "models/project/project_summary.h"

#include "models/project/project.h"
#include "models/project/record_json.h"

ProjectSummary ProjectSummary::fromJson(const JsonView& json) {
    const RecordReader reader(json, "project summary");
    ProjectSummary summary;
    summary.id = reader.text("id");
    summary.userId = reader.text("userId");
    // Projects are decoded with the same cleaning, so a summary's type matches the type of its
    // full project.
    summary.type = withoutBetaPrefix(reader.text("type"));
    summary.version = reader.text("version");
    summary.title = reader.text("title");
    summary.updatedAt = reader.date("updatedAt");
    summary.createdAt = reader.date("createdAt");
    return summary;
}

Json ProjectSummary::toJson() const {
    return Json{{"id", id.toStdString()},
                {"userId", userId.toStdString()},
                {"type", type.toStdString()},
                {"version", version.toStdString()},
                {"title", title.toStdString()},
                {"updatedAt", updatedAt.toIso8601().toStdString()},
                {"createdAt", createdAt.toIso8601().toStdString()}};
}

// The brace order must follow the struct's field order: id, userId, type, version, title,
// updatedAt, createdAt.
ProjectSummary projectToSummary(const Project& project) {
    return ProjectSummary{project.id,    project.userId,    project.type,     project.version,
                          project.title, project.updatedAt, project.createdAt};
}
