#pragma once

#include "resources/utils/json.h"

#include <cstdint>
#include <string_view>

// Receives a JSON document as a stream of events. Records write themselves through this interface once,
// and the same code then yields either a Json tree or JSON text.
class JsonWriter {
public:
    virtual ~JsonWriter() = default;

    virtual void beginObject() = 0;
    virtual void endObject() = 0;
    virtual void beginArray() = 0;
    virtual void endArray() = 0;
    // Names the member that the next value belongs to; only valid inside an object.
    virtual void key(std::string_view name) = 0;

    virtual void null() = 0;
    virtual void boolean(bool value) = 0;
    virtual void integer(std::int64_t value) = 0;
    // Written as a decimal even when the value is whole (0.0, not 0); NaN and infinities become null.
    virtual void real(double value) = 0;
    // UTF-8 text.
    virtual void text(std::string_view value) = 0;
    // A whole value as it is, integers as integers and decimals as decimals.
    virtual void value(const Json& value) = 0;
};
