#pragma once

#include "resources/utils/json.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace simdjson::dom {
class element;
}

// A read-only view of one JSON value: a node of a Json tree, or of a parsed document that has not been
// converted into a tree. Records are read through it, so that one piece of code reads both; reading the
// document directly spares the tree's time and memory for large service answers.
class JsonView {
public:
    enum class Kind : std::uint8_t { null, boolean, integer, unsignedInteger, real, text, list, object };

    JsonView(const Json& json); // implicit on purpose: any Json can be read as a view
    static JsonView of(const simdjson::dom::element& element);
    // Parses `text` and hands its root to `read` while the parsed document lives; no tree is built.
    // Throws JsonParseError on malformed text.
    static void readText(std::string_view text, const std::function<void(const JsonView&)>& read);

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::null; }
    bool isBoolean() const { return m_kind == Kind::boolean; }
    bool isNumber() const {
        return m_kind == Kind::integer || m_kind == Kind::unsignedInteger || m_kind == Kind::real;
    }
    bool isInteger() const { return m_kind == Kind::integer || m_kind == Kind::unsignedInteger; }
    bool isText() const { return m_kind == Kind::text; }
    bool isList() const { return m_kind == Kind::list; }
    bool isObject() const { return m_kind == Kind::object; }

    // Each of these expects the matching kind.
    bool boolean() const { return m_scalar.boolean; }
    double number() const;
    std::int64_t integer() const { return m_scalar.integer; }
    std::uint64_t unsignedInteger() const { return m_scalar.unsignedInteger; }
    std::string_view text() const { return m_text; }

    // Items of a list; 0 for any other value.
    std::size_t size() const;
    // The member of that name; the last one when an object repeats a name.
    std::optional<JsonView> find(std::string_view key) const;
    // The value as a tree of its own.
    Json toJson() const;

    // Walks the items of a list.
    class Iterator {
    public:
        JsonView operator*() const;
        Iterator& operator++();
        bool operator==(const Iterator& other) const;

    private:
        friend class JsonView;
        bool m_tree = false;
        const Json* m_item = nullptr;
        alignas(8) unsigned char m_element[16] = {}; // a simdjson array iterator
    };
    Iterator begin() const;
    Iterator end() const;

private:
    JsonView() = default;

    Kind m_kind = Kind::null;
    union {
        bool boolean;
        std::int64_t integer;
        std::uint64_t unsignedInteger;
        double real;
    } m_scalar{};
    std::string_view m_text;
    const Json* m_json = nullptr;                // set for a tree node
    alignas(8) unsigned char m_element[16] = {}; // otherwise a simdjson element, kept opaque here
};
