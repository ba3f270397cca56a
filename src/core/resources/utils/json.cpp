#include "resources/utils/json.h"

#include "resources/utils/json_document.h"

#include <string_view>
#include <unordered_map>

namespace {

// Objects up to this size find duplicate keys by a linear look; larger ones use an index, so that a
// hostile object with very many keys cannot make the conversion quadratic.
constexpr std::size_t kLinearKeySearch = 32;
// Parsers are reused, so that a large answer does not pay for fresh buffers (several times its size)
// every time. A document above this size gets a parser of its own, which is freed afterwards, so that a
// thread never holds more than a few times this much.
constexpr std::size_t kReuseParserUpTo = std::size_t(32) << 20;

void convertInto(simdjson::dom::element element, Json& out);

void convertObject(simdjson::dom::object source, Json& out) {
    out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    const std::size_t count = source.size();
    members.reserve(count);
    if (count <= kLinearKeySearch) {
        for (const auto field : source) {
            // Later duplicates overwrite earlier ones, as most JSON readers do.
            auto found = members.find(field.key);
            if (found == members.end()) {
                members.emplace_back(std::string(field.key), Json());
                found = std::prev(members.end());
            }
            convertInto(field.value, found->second);
        }
        return;
    }
    std::unordered_map<std::string_view, std::size_t> positions;
    positions.reserve(count);
    for (const auto field : source) {
        const auto [position, fresh] = positions.try_emplace(field.key, members.size());
        if (fresh)
            members.emplace_back(std::string(field.key), Json());
        convertInto(field.value, std::next(members.begin(), std::ptrdiff_t(position->second))->second);
    }
}

void convertArray(simdjson::dom::array source, Json& out) {
    out = Json::array();
    auto& items = out.get_ref<Json::array_t&>();
    items.reserve(source.size()); // exact below 2^24 items, a lower bound above
    for (const auto item : source)
        convertInto(item, items.emplace_back());
}

void convertInto(simdjson::dom::element element, Json& out) {
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::OBJECT:
        convertObject(simdjson::dom::object(element), out);
        return;
    case element_type::ARRAY:
        convertArray(simdjson::dom::array(element), out);
        return;
    case element_type::STRING:
        out = std::string(std::string_view(element));
        return;
    case element_type::INT64:
        out = int64_t(element);
        return;
    case element_type::UINT64:
        out = uint64_t(element);
        return;
    case element_type::DOUBLE:
        out = double(element);
        return;
    case element_type::BOOL:
        out = bool(element);
        return;
    case element_type::NULL_VALUE:
        out = nullptr;
        return;
    }
}

} // namespace

void readJsonDocument(std::string_view text, const std::function<void(simdjson::dom::element)>& use) {
    thread_local simdjson::dom::parser reused;
    thread_local bool reusedInUse = false; // a nested parse must not overwrite the document in use
    const auto parseWith = [&](simdjson::dom::parser& parser) {
        simdjson::dom::element root;
        {
            // The document keeps copies of its strings, so the padded text can go before `use` runs.
            const simdjson::padded_string padded(text);
            if (const auto error = parser.parse(padded).get(root)) {
                throw JsonParseError(simdjson::error_message(error));
            }
        }
        use(root);
    };
    if (text.size() <= kReuseParserUpTo && !reusedInUse) {
        reusedInUse = true;
        try {
            parseWith(reused);
        } catch (...) {
            reusedInUse = false;
            throw;
        }
        reusedInUse = false;
    } else {
        simdjson::dom::parser oneOff;
        parseWith(oneOff);
    }
}

Json jsonOfDocument(simdjson::dom::element element) {
    Json result;
    convertInto(element, result);
    return result;
}

Json parseJson(std::string_view text) {
    Json result;
    readJsonDocument(text, [&result](simdjson::dom::element root) { convertInto(root, result); });
    return result;
}
