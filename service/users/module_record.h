#pragma once

#include "json.h"

#include <QString>

// One entry of a user's "modules" list.
struct ModuleRecord {
    QString type;
    bool moduleActive = false;
    QString expirationDate;
    bool analyticActive = false;
    bool femActive = false;

    static bool knownType(const QString& type);
    static ModuleRecord fromJson(const Json& json); // throws BadRequest
    Json toJson() const;
};
