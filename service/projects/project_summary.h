#pragma once

#include "json.h"

#include <QString>

// The list form of a stored project, as its index columns hold it.
struct ProjectSummary {
    QString id;
    QString userId;
    QString type;
    QString version;
    QString title;
    QString updatedAt;
    QString createdAt;

    Json toJson() const;
};
