/*
 * Converts accounts between the client's JSON and UserRecord. fromJson requires a non-blank
 * username and role, reads the other text fields as optional, and leaves modules empty when they
 * are absent or null. toJson sends online but never temporary.
 */
#include "users/user_record.h"

#include "http/bad_request.h"
#include "users/json_fields.h"

UserRecord UserRecord::fromJson(const Json& json) {
    using namespace json_fields;
    UserRecord user;
    user.username = requiredString(json, "username");
    // Blankness is tested on the trimmed text, but the untrimmed value is kept.
    if (user.username.trimmed().isEmpty())
        throw BadRequest("\"username\" must not be empty");
    user.role = requiredString(json, "role");
    if (user.role.trimmed().isEmpty())
        throw BadRequest("\"role\" must not be empty");
    user.name = optionalString(json, "name");
    user.surname = optionalString(json, "surname");
    user.universityCompany = optionalString(json, "universityCompany");
    user.post = optionalString(json, "post");
    user.email = optionalString(json, "email");
    const auto modules = json.find("modules");
    // Any other non-array value makes modulesFromJson throw.
    if (modules != json.end() && !modules->is_null())
        user.modules = modulesFromJson(*modules);
    return user;
}

Json UserRecord::toJson() const {
    return Json{{"id", toStd(id)},
                {"name", toStd(name)},
                {"surname", toStd(surname)},
                {"username", toStd(username)},
                {"universityCompany", toStd(universityCompany)},
                {"post", toStd(post)},
                {"email", toStd(email)},
                {"role", toStd(role)},
                {"modules", modulesJson()},
                {"online", online}};
}

// Always an array, empty when the user has no modules; UserStore stores this same form.
Json UserRecord::modulesJson() const {
    Json list = Json::array();
    for (const ModuleRecord& module : modules)
        list.push_back(module.toJson());
    return list;
}

std::vector<ModuleRecord> UserRecord::modulesFromJson(const Json& list) {
    if (!list.is_array())
        throw BadRequest("\"modules\" must be a list");
    std::vector<ModuleRecord> modules;
    // One bad entry throws and discards the whole list; there is no partial result.
    for (const Json& entry : list)
        modules.push_back(ModuleRecord::fromJson(entry));
    return modules;
}
