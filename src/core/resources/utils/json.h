#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

// The one JSON value type: keeps key order, writes 0.0 as 0.0 and integers as integers.
using Json = nlohmann::ordered_json;

// Parses JSON text (UTF-8 checked) with simdjson and converts it into Json.
// Throws JsonParseError on malformed text or invalid UTF-8. Safe to call from any thread.
class JsonParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Json parseJson(std::string_view text);
