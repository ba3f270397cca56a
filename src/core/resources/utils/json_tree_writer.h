/*
 * Declares the writer that turns JsonWriter events into a Json tree, collected by take() once the
 * events are done.
 */
#pragma once

#include "resources/utils/json_writer.h"

#include <string>
#include <vector>

// Builds a Json tree from the events.
class JsonTreeWriter final : public JsonWriter {
public:
    void beginObject() override;
    void endObject() override;
    void beginArray() override;
    void endArray() override;
    void key(std::string_view name) override;
    void null() override;
    void boolean(bool value) override;
    void integer(std::int64_t value) override;
    void real(double value) override;
    void text(std::string_view value) override;
    void value(const Json& value) override;

    Json take();

private:
    Json& place(Json value);

    Json m_root;
    // The containers begun and not yet ended, innermost last.
    std::vector<Json*> m_open;
    std::string m_key;
};
