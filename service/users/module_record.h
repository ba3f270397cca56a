#pragma once

#include "json.h"

#include <QDateTime>
#include <QString>

// One entry of a user's "modules" list.
struct ModuleRecord {
    QString type;
    bool moduleActive = false;
    QString expirationDate;
    bool analyticActive = false;
    bool femActive = false;

    static bool knownType(const QString& type);
    // Switched on and not past its date at `now` (a bare date ends the right when that day
    // starts, as the client reads it).
    bool grantsAt(const QDateTime& now) const;
    static ModuleRecord fromJson(const Json& json); // throws BadRequest
    Json toJson() const;
};
