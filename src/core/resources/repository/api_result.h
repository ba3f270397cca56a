#pragma once

#include "resources/utils/json.h"

#include <variant>

// A decoded body (status 200), or an integer: the HTTP status, or 0 when no response came.
using ApiResult = std::variant<Json, int>;

inline bool isJson(const ApiResult& result) { return std::holds_alternative<Json>(result); }
