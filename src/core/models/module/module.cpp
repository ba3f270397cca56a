/*
 * Describes a user's right to one design module and moves it to and from the service's JSON.
 * Reading checks every required key's presence and JSON type, and throws DecodeError with the
 * key's name on failure. The image asset and display name are never read from the JSON. They are
 * derived from "type" through one shared lookup, both when a module is read and when a default is
 * built. Activity depends on the expiration date: isActive can only switch moduleActive off, never
 * back on.
 */
#include "models/module/module.h"

#include "models/decode_error.h"
#include "resources/utils/date_time.h"

namespace {

struct Look {
    const char* image;
    const char* name;
};

// Any type outside the five known ones gets an empty image path and the name "unknown", and is not
// rejected.
Look lookOf(const QString& type) {
    if (type == QLatin1String("cam")) return {"assets/images/cam.png", "Cam follower"};
    if (type == QLatin1String("gear")) return {"assets/images/gear.png", "Gear"};
    if (type == QLatin1String("spline_coupling")) return {"assets/images/spline.png", "Spline coupling"};
    if (type == QLatin1String("screw")) return {"assets/images/ballscrew.png", "Ball screw"};
    if (type == QLatin1String("bearing")) return {"assets/images/bearing.png", "Bearing"};
    return {"", "unknown"};
}

// Defaults carry an expiration date in the past and leave every flag false, so isActive reports
// false for them.
Module defaultOf(const char* type) {
    Module module;
    module.type = QString::fromLatin1(type);
    module.expirationDate = QStringLiteral("2000-01-01");
    const Look look = lookOf(module.type);
    module.imageAsset = QString::fromLatin1(look.image);
    module.displayName = QString::fromLatin1(look.name);
    return module;
}

// Both a missing key and a value of the wrong JSON type throw, so a number sent as a boolean is
// rejected rather than converted.
const Json& required(const Json& json, const char* key, Json::value_t kind, const char* kindName) {
    const auto found = json.find(key);
    if (found == json.end()) throw DecodeError(std::string("module: missing \"") + key + "\"");
    if (found->type() != kind) throw DecodeError(std::string("module: \"") + key + "\" is not " + kindName);
    return *found;
}

} // namespace

Module Module::defaultCam() { return defaultOf("cam"); }
Module Module::defaultGear() { return defaultOf("gear"); }
Module Module::defaultSplineCoupling() { return defaultOf("spline_coupling"); }
Module Module::defaultBallScrew() { return defaultOf("screw"); }
Module Module::defaultBearing() { return defaultOf("bearing"); }

Module Module::fromJson(const Json& json) {
    if (!json.is_object()) throw DecodeError("module: not an object");
    Module module;
    module.type = QString::fromStdString(required(json, "type", Json::value_t::string, "text").get<std::string>());
    module.moduleActive = required(json, "moduleActive", Json::value_t::boolean, "a boolean").get<bool>();
    module.expirationDate =
        QString::fromStdString(required(json, "expirationDate", Json::value_t::string, "text").get<std::string>());
    module.analyticActive = required(json, "analyticActive", Json::value_t::boolean, "a boolean").get<bool>();
    // "femActive" is optional: absent or null leaves it false, while any other non-boolean value
    // still throws through `required`.
    if (const auto fem = json.find("femActive"); fem != json.end() && !fem->is_null()) {
        module.femActive = required(json, "femActive", Json::value_t::boolean, "a boolean").get<bool>();
    }
    const Look look = lookOf(module.type);
    module.imageAsset = QString::fromLatin1(look.image);
    module.displayName = QString::fromLatin1(look.name);
    return module;
}

Json Module::toJson() const {
    Json json{{"type", type.toStdString()},
              {"moduleActive", moduleActive},
              {"expirationDate", expirationDate.toStdString()},
              {"analyticActive", analyticActive}};
    // Because false is omitted, a module that is read back from this JSON ends up with the same
    // femActive value.
    if (femActive) json["femActive"] = true; // false is left out, as the service expects
    return json;
}

// Changes this record as a side effect. Once the date has passed, moduleActive stays false even if
// the date is later moved forward. An unparseable date throws instead of returning false.
bool Module::isActive() {
    const auto expiration = DateTime::parse(expirationDate);
    if (!expiration) throw DecodeError("module: expirationDate is not an ISO 8601 date: " + expirationDate.toStdString());
    if (expiration->isBefore(DateTime::nowLocal())) moduleActive = false;
    return moduleActive;
}

// Only gear and screw modules offer FEM.
bool Module::hasFem() const { return type == QLatin1String("gear") || type == QLatin1String("screw"); }

// Every known type except "bearing" offers analytic calculation.
bool Module::hasAnalytic() const {
    return type == QLatin1String("cam") || type == QLatin1String("gear") ||
           type == QLatin1String("spline_coupling") || type == QLatin1String("screw");
}
