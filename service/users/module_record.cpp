/*
 * Validates, serializes and evaluates one module grant. fromJson reads the fields in a fixed
 * order, so the first bad one names the error. grantsAt turns the expiration text into an instant,
 * first as a full ISO date-time, else from its first ten characters as a date.
 */
#include "users/module_record.h"

#include "http/bad_request.h"
#include "users/json_fields.h"

#include <QDateTime>
#include <QStringList>

bool ModuleRecord::knownType(const QString& type) {
    // Type names are compared exactly, case included.
    static const QStringList types = {"cam", "gear", "spline_coupling", "screw", "bearing"};
    return types.contains(type);
}

bool ModuleRecord::grantsAt(const QDateTime& now) const {
    if (!moduleActive) return false;
    QDateTime end = QDateTime::fromString(expirationDate, Qt::ISODateWithMs);
    if (!end.isValid()) {
        // A text that fails the full parse but begins with a valid date ends at 00:00 local time
        // on that day.
        const QDate day = QDate::fromString(expirationDate.left(10), Qt::ISODate);
        if (!day.isValid()) return false;
        end = day.startOfDay();
    }
    // Strict comparison: at exactly the end instant the grant is already over.
    return now < end;
}

ModuleRecord ModuleRecord::fromJson(const Json& json) {
    if (!json.is_object())
        throw BadRequest("each module must be a JSON object");
    ModuleRecord module;
    module.type = json_fields::requiredString(json, "type");
    if (!knownType(module.type))
        throw BadRequest("unknown module type \"" + toStd(module.type) + "\"");
    module.moduleActive = json_fields::requiredBool(json, "moduleActive");
    module.expirationDate = json_fields::requiredString(json, "expirationDate");
    module.analyticActive = json_fields::requiredBool(json, "analyticActive");
    module.femActive = json_fields::optionalBool(json, "femActive");
    return module;
}

Json ModuleRecord::toJson() const {
    Json json{{"type", toStd(type)},
              {"moduleActive", moduleActive},
              {"expirationDate", toStd(expirationDate)},
              {"analyticActive", analyticActive}};
    if (femActive)
        json["femActive"] = true; // false is left out, as clients expect
    return json;
}
