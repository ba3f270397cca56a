#pragma once

#include "json.h"

#include <QString>

// Readers for request bodies: a missing or mistyped field is a BadRequest naming the field.
namespace json_fields {
QString requiredString(const Json& object, const char* key);
QString optionalString(const Json& object, const char* key); // absent or null: ""
bool requiredBool(const Json& object, const char* key);
bool optionalBool(const Json& object, const char* key); // absent or null: false
Json parseObject(const QByteArray& body);
} // namespace json_fields
