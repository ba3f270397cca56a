#pragma once

#include "resources/utils/json_writer.h"

#include <string>
#include <vector>

// Writes compact JSON text: keys in the order they come, decimals with few digits that read back to
// exactly the same double (the fewest for decimals of up to eight places), whole decimals with ".0".
class JsonTextWriter final : public JsonWriter {
public:
    JsonTextWriter();
    ~JsonTextWriter() override;
    JsonTextWriter(const JsonTextWriter&) = delete;
    JsonTextWriter& operator=(const JsonTextWriter&) = delete;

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

    std::string take();

private:
    void separate();
    void writeValue(const Json& value);

    std::string m_out;
    // One entry per open object or array: true until its first member is written.
    std::vector<bool> m_first;
    bool m_afterKey = false;
    bool m_ownsThreadBuffer = false;
};

// Compact JSON text of a tree; a faster equivalent of Json::dump() for valid UTF-8 content.
std::string writeJson(const Json& value);
