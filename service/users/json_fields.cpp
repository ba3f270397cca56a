/*
 * Reads typed fields from a parsed request body, throwing BadRequest with a message that names the
 * field when it is missing or of the wrong JSON type. The optional readers treat absent and null
 * alike.
 */
#include "users/json_fields.h"

#include "http/bad_request.h"

#include <QByteArray>

namespace json_fields {

QString requiredString(const Json& object, const char* key) {
    const auto it = object.find(key);
    // An empty string passes; callers that need content check it themselves.
    if (it == object.end() || !it->is_string())
        throw BadRequest(std::string("\"") + key + "\" must be a string");
    return toQString(it->get<std::string>());
}

QString optionalString(const Json& object, const char* key) {
    const auto it = object.find(key);
    // Returns a null QString, which UserStore stores as "".
    if (it == object.end() || it->is_null())
        return {};
    if (!it->is_string())
        throw BadRequest(std::string("\"") + key + "\" must be a string");
    return toQString(it->get<std::string>());
}

bool requiredBool(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_boolean())
        throw BadRequest(std::string("\"") + key + "\" must be true or false");
    return it->get<bool>();
}

bool optionalBool(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return false;
    if (!it->is_boolean())
        throw BadRequest(std::string("\"") + key + "\" must be true or false");
    return it->get<bool>();
}

Json parseObject(const QByteArray& body) {
    // Parses without throwing: malformed JSON comes back discarded and is refused like an array or
    // a number.
    Json parsed = Json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        throw BadRequest("the body must be a JSON object");
    return parsed;
}

} // namespace json_fields
