#include "resources/utils/json.h"

#include <simdjson.h>

namespace {

Json convert(simdjson::dom::element element) {
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::OBJECT: {
        Json object = Json::object();
        for (auto field : simdjson::dom::object(element)) {
            // Later duplicates overwrite earlier ones, as most JSON readers do.
            object[std::string(field.key)] = convert(field.value);
        }
        return object;
    }
    case element_type::ARRAY: {
        Json array = Json::array();
        for (auto item : simdjson::dom::array(element)) array.push_back(convert(item));
        return array;
    }
    case element_type::STRING:
        return Json(std::string(std::string_view(element)));
    case element_type::INT64:
        return Json(int64_t(element));
    case element_type::UINT64:
        return Json(uint64_t(element));
    case element_type::DOUBLE:
        return Json(double(element));
    case element_type::BOOL:
        return Json(bool(element));
    case element_type::NULL_VALUE:
        return Json(nullptr);
    }
    return Json(nullptr);
}

} // namespace

Json parseJson(std::string_view text) {
    thread_local simdjson::dom::parser parser;
    simdjson::padded_string padded(text);
    simdjson::dom::element root;
    if (const auto error = parser.parse(padded).get(root)) {
        throw JsonParseError(simdjson::error_message(error));
    }
    return convert(root);
}
