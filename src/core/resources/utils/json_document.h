#pragma once

#include "resources/utils/json.h"

#include <simdjson.h>

#include <functional>
#include <string_view>

// Lower-level access to the parse behind parseJson, for readers that walk the parsed document directly
// instead of converting it into a Json tree first.

// Parses `text` and hands the root to `use` while the document lives. Throws JsonParseError on malformed
// text or invalid UTF-8; whatever `use` throws passes through.
void readJsonDocument(std::string_view text, const std::function<void(simdjson::dom::element)>& use);

// The value as a Json tree; a later duplicate key overwrites an earlier one.
Json jsonOfDocument(simdjson::dom::element element);
