/*
 * Gives one read API over two JSON sources: a nlohmann-style Json tree node, or a simdjson element
 * that is read directly from a parsed document. Each view records its kind and caches its scalar
 * or text when it is built. Lists and objects are walked later, either through `m_json` or through
 * the simdjson handle that is kept as raw bytes. Text views and simdjson views point into the
 * source, so they are only valid while the source tree or parsed document lives. For readText,
 * that means only inside the callback.
 */
#include "models/project/json_view.h"

#include "resources/utils/json_document.h"

#include <cstring>
#include <type_traits>

// The simdjson values live in plain byte storage in the header, which keeps simdjson out of every file
// that reads records. They are small handles into the document and copy as plain bytes.
static_assert(sizeof(simdjson::dom::element) <= 16 && std::is_trivially_copyable_v<simdjson::dom::element>);
// The iterator must fit the same 16 aligned bytes that JsonView::Iterator reserves for it.
static_assert(sizeof(simdjson::dom::array::iterator) <= 16 &&
              std::is_trivially_copyable_v<simdjson::dom::array::iterator>);

namespace {

// memcpy in and out of the byte buffer avoids alignment and aliasing problems. It is only valid
// because the static_asserts prove the types trivially copyable.
template <typename T> T load(const unsigned char* bytes) {
    T value;
    std::memcpy(static_cast<void*>(&value), bytes, sizeof(T));
    return value;
}

template <typename T> void store(unsigned char* bytes, const T& value) {
    std::memcpy(bytes, static_cast<const void*>(&value), sizeof(T));
}

} // namespace

// The text is a view of the tree's own string, so the Json must outlive this view.
JsonView::JsonView(const Json& json) : m_json(&json) {
    switch (json.type()) {
    case Json::value_t::boolean:
        m_kind = Kind::boolean;
        m_scalar.boolean = json.get<bool>();
        break;
    case Json::value_t::number_integer:
        m_kind = Kind::integer;
        m_scalar.integer = json.get<std::int64_t>();
        break;
    case Json::value_t::number_unsigned:
        m_kind = Kind::unsignedInteger;
        m_scalar.unsignedInteger = json.get<std::uint64_t>();
        break;
    case Json::value_t::number_float:
        m_kind = Kind::real;
        m_scalar.real = json.get<double>();
        break;
    case Json::value_t::string:
        m_kind = Kind::text;
        m_text = json.get_ref<const std::string&>();
        break;
    case Json::value_t::array:
        m_kind = Kind::list;
        break;
    case Json::value_t::object:
        m_kind = Kind::object;
        break;
    default: // null; binary and discarded never come from a parse
        m_kind = Kind::null;
    }
}

// `m_json` stays null here, and that is how every later method tells a document view from a tree
// view.
JsonView JsonView::of(const simdjson::dom::element& element) {
    using simdjson::dom::element_type;
    JsonView view;
    store(view.m_element, element);
    switch (element.type()) {
    case element_type::BOOL:
        view.m_kind = Kind::boolean;
        view.m_scalar.boolean = bool(element);
        break;
    case element_type::INT64:
        view.m_kind = Kind::integer;
        view.m_scalar.integer = int64_t(element);
        break;
    case element_type::UINT64:
        view.m_kind = Kind::unsignedInteger;
        view.m_scalar.unsignedInteger = uint64_t(element);
        break;
    case element_type::DOUBLE:
        view.m_kind = Kind::real;
        view.m_scalar.real = double(element);
        break;
    case element_type::STRING:
        view.m_kind = Kind::text;
        view.m_text = std::string_view(element);
        break;
    case element_type::ARRAY:
        view.m_kind = Kind::list;
        break;
    case element_type::OBJECT:
        view.m_kind = Kind::object;
        break;
    case element_type::NULL_VALUE:
        view.m_kind = Kind::null;
        break;
    }
    return view;
}

// Views built inside `read` must not be kept after it returns, because the parsed document they
// point into is gone by then.
void JsonView::readText(std::string_view text, const std::function<void(const JsonView&)>& read) {
    readJsonDocument(text, [&read](simdjson::dom::element root) { read(JsonView::of(root)); });
}

// Integers wider than 53 bits lose precision: 2^53 + 1 comes back as 2^53.
double JsonView::number() const {
    switch (m_kind) {
    case Kind::integer:
        return double(m_scalar.integer);
    case Kind::unsignedInteger:
        return double(m_scalar.unsignedInteger);
    case Kind::real:
        return m_scalar.real;
    default:
        return 0.0;
    }
}

// Tree lists return their size directly. Document lists trust the stored count unless it is at the
// saturation value, and only then walk the whole list.
std::size_t JsonView::size() const {
    if (m_kind != Kind::list)
        return 0;
    if (m_json)
        return m_json->size();
    // The count stored in the document saturates for huge lists; count those.
    const simdjson::dom::array items(load<simdjson::dom::element>(m_element));
    std::size_t count = items.size();
    if (count == 0xFFFFFF)
        count = std::size_t(std::distance(items.begin(), items.end()));
    return count;
}

// Scans every member instead of stopping at the first match, so that a repeated name yields its
// last value, at linear cost.
std::optional<JsonView> JsonView::find(std::string_view key) const {
    if (m_kind != Kind::object)
        return std::nullopt;
    std::optional<JsonView> found;
    if (m_json) {
        for (const auto& [name, value] : m_json->get_ref<const Json::object_t&>()) {
            if (name == key)
                found = JsonView(value);
        }
        return found;
    }
    for (const auto field : simdjson::dom::object(load<simdjson::dom::element>(m_element))) {
        if (field.key == key)
            found = JsonView::of(field.value);
    }
    return found;
}

// A tree node is copied, and a document value is converted, which builds a full tree for nested
// values.
Json JsonView::toJson() const {
    if (m_json)
        return *m_json;
    return jsonOfDocument(load<simdjson::dom::element>(m_element));
}

// For a value that is not a list, begin and end are both default-built with the same zero-filled
// state, so a range loop over them does no steps.
JsonView::Iterator JsonView::begin() const {
    Iterator start;
    if (m_kind != Kind::list)
        return start;
    start.m_tree = m_json != nullptr;
    if (m_json) {
        // Iterating a tree list walks its storage by pointer, so the list must not change while it
        // is iterated.
        start.m_item = m_json->get_ref<const Json::array_t&>().data();
    } else {
        store(start.m_element, simdjson::dom::array(load<simdjson::dom::element>(m_element)).begin());
    }
    return start;
}

JsonView::Iterator JsonView::end() const {
    Iterator stop;
    if (m_kind != Kind::list)
        return stop;
    stop.m_tree = m_json != nullptr;
    if (m_json) {
        const auto& items = m_json->get_ref<const Json::array_t&>();
        stop.m_item = items.data() + items.size();
    } else {
        store(stop.m_element, simdjson::dom::array(load<simdjson::dom::element>(m_element)).end());
    }
    return stop;
}

// Each dereference builds a fresh view, so caching the result costs nothing extra.
JsonView JsonView::Iterator::operator*() const {
    if (m_tree)
        return JsonView(*m_item);
    return JsonView::of(*load<simdjson::dom::array::iterator>(m_element));
}

JsonView::Iterator& JsonView::Iterator::operator++() {
    if (m_tree) {
        ++m_item;
    } else {
        // The position lives as opaque bytes, so it is loaded, advanced and stored back.
        auto position = load<simdjson::dom::array::iterator>(m_element);
        ++position;
        store(m_element, position);
    }
    return *this;
}

// When either side is a tree iterator, pointer equality decides, and a tree iterator never equals
// a document iterator.
bool JsonView::Iterator::operator==(const Iterator& other) const {
    if (m_tree || other.m_tree)
        return m_tree == other.m_tree && m_item == other.m_item;
    return load<simdjson::dom::array::iterator>(m_element) ==
           load<simdjson::dom::array::iterator>(other.m_element);
}
