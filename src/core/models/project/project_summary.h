#pragma once

#include "models/project/json_view.h"
#include "resources/utils/date_time.h"
#include "resources/utils/json.h"

#include <QString>

class Project;

// The list form of a project.
struct ProjectSummary {
    QString id;
    QString userId;
    QString type;
    QString version;
    QString title;
    DateTime updatedAt;
    DateTime createdAt;

    // Every field is required text, the dates ISO 8601; "type" loses its first "beta-".
    // Throws DecodeError with the reason otherwise.
    static ProjectSummary fromJson(const JsonView& json);
    Json toJson() const;
};

ProjectSummary projectToSummary(const Project& project);
