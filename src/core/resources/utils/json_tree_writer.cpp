/*
 * Builds a Json value from writer events: each value goes into the innermost open container, or
 * becomes the root when none is open. m_open holds pointers to the containers begun and not yet
 * ended.
 */
#include "resources/utils/json_tree_writer.h"

#include <cmath>

// The pointers in m_open stay valid because a container only grows while it is the innermost open
// one, and none of its own children is open then.
Json& JsonTreeWriter::place(Json value) {
    if (m_open.empty()) {
        m_root = std::move(value);
        return m_root;
    }
    Json& parent = *m_open.back();
    if (parent.is_array()) {
        auto& items = parent.get_ref<Json::array_t&>();
        items.push_back(std::move(value));
        return items.back();
    }
    // Inside an object the last key() names the slot, so a repeated key overwrites the earlier
    // value.
    Json& slot = parent[m_key];
    slot = std::move(value);
    return slot;
}

void JsonTreeWriter::beginObject() {
    m_open.push_back(&place(Json::object()));
}
void JsonTreeWriter::endObject() {
    m_open.pop_back();
}
void JsonTreeWriter::beginArray() {
    m_open.push_back(&place(Json::array()));
}
void JsonTreeWriter::endArray() {
    m_open.pop_back();
}
void JsonTreeWriter::key(std::string_view name) {
    m_key.assign(name);
}
void JsonTreeWriter::null() {
    place(nullptr);
}
void JsonTreeWriter::boolean(bool value) {
    place(value);
}
void JsonTreeWriter::integer(std::int64_t value) {
    place(value);
}

void JsonTreeWriter::real(double value) {
    // Same as the text form: a value JSON cannot spell is null.
    place(std::isfinite(value) ? Json(value) : Json(nullptr));
}

void JsonTreeWriter::text(std::string_view value) {
    place(std::string(value));
}
void JsonTreeWriter::value(const Json& value) {
    place(value);
}

Json JsonTreeWriter::take() {
    m_open.clear();
    return std::move(m_root);
}
