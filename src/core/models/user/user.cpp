/*
 * Decodes and encodes the signed-in user record and sets up the user's module list. fromJson
 * checks the texts, the role and "online" one by one, then either builds the modules from the role
 * when none are listed, or starts from the five default modules and overwrites each one whose type
 * matches a listed entry. initModulesByRole adds time-limited access for the admin and qevt83
 * roles on top of the defaults.
 */
#include "models/user/user.h"

#include "models/decode_error.h"
#include "resources/utils/date_time.h"

namespace {

QString textOr(const Json& json, const char* key, const QString& fallback) {
    const auto found = json.find(key);
    // Absent and null both give the fallback, so only a value of another kind fails.
    if (found == json.end() || found->is_null()) return fallback;
    if (!found->is_string()) throw DecodeError(std::string("user: \"") + key + "\" is not text");
    return QString::fromStdString(found->get<std::string>());
}

// Marks a module active with analytic access, fem access as given, and the expiry as ISO 8601
// text.
void grant(Module& module, bool fem, const DateTime& until) {
    module.moduleActive = true;
    module.analyticActive = true;
    module.femActive = fem;
    module.expirationDate = until.toIso8601();
}

} // namespace

User User::fromJson(const Json& json) {
    if (!json.is_object()) throw DecodeError("user: not an object");
    User user;
    user.id = textOr(json, "id", {});
    user.name = textOr(json, "name", {});
    user.surname = textOr(json, "surname", {});
    user.username = textOr(json, "username", {});
    user.universityCompany = textOr(json, "universityCompany", {});
    user.post = textOr(json, "post", {});
    user.email = textOr(json, "email", QStringLiteral("-"));
    user.jwtToken = textOr(json, "jwtToken", {});

    const auto role = json.find("role");
    // A missing role fails, but any unrecognised text becomes Role::user through roleFromName.
    if (role == json.end() || !role->is_string()) throw DecodeError("user: \"role\" is missing or not text");
    user.role = roleFromName(QString::fromStdString(role->get<std::string>()));

    if (const auto online = json.find("online"); online != json.end() && !online->is_null()) {
        if (!online->is_boolean()) throw DecodeError("user: \"online\" is not a boolean");
        user.online = online->get<bool>();
    }

    const auto modules = json.find("modules");
    const bool noModules = modules == json.end() || modules->is_null();
    if (!noModules && !modules->is_array()) throw DecodeError("user: \"modules\" is not a list");
    // An empty list is treated like a missing one, so the role decides which modules are active.
    if (noModules || modules->empty()) {
        user.initModulesByRole();
        return user;
    }
    user.initModules();
    for (const Json& element : *modules) {
        if (!element.is_object()) throw DecodeError("user: a module is not an object");
        const auto type = element.find("type");
        // Entries without a text type are skipped, and types that match no default module change
        // nothing.
        if (type == element.end() || !type->is_string()) continue;
        const QString typeName = QString::fromStdString(type->get<std::string>());
        for (Module& module : user.modules) {
            if (module.type == typeName) module = Module::fromJson(element);
        }
    }
    return user;
}

Json User::toJson() const {
    Json modulesJson = Json::array();
    for (const Module& module : modules) modulesJson.push_back(module.toJson());
    // The role is written as its lowercase name, which roleFromName reads back.
    return Json{{"id", id.toStdString()},
                {"name", name.toStdString()},
                {"surname", surname.toStdString()},
                {"username", username.toStdString()},
                {"universityCompany", universityCompany.toStdString()},
                {"post", post.toStdString()},
                {"email", email.toStdString()},
                {"role", roleName(role).toStdString()},
                {"modules", std::move(modulesJson)},
                {"password", password.toStdString()},
                {"online", online}};
}

void User::initModules() {
    modules.append({Module::defaultCam(), Module::defaultGear(), Module::defaultSplineCoupling(),
                    Module::defaultBallScrew(), Module::defaultBearing()});
}

void User::initModulesByRole(std::optional<Role> forRole) {
    initModules();
    const Role effective = forRole.value_or(role);
    // Every other role keeps the default modules as they are.
    if (effective != Role::admin && effective != Role::qevt83) return;
    // Administrators get ten years of the main modules, guests two days of cam and gear.
    const DateTime until = DateTime::nowLocal().addDays(effective == Role::admin ? 3650 : 2);
    for (Module& module : modules) {
        if (module.type == QLatin1String("cam")) grant(module, false, until);
        if (module.type == QLatin1String("gear")) grant(module, true, until);
        // The screw module is granted only to admins, with fem access; cam is granted without fem.
        if (module.type == QLatin1String("screw") && effective == Role::admin) grant(module, true, until);
    }
}
