#pragma once

#include "models/project/json_view.h"
#include "resources/utils/json.h"

#include <QString>

#include <optional>

class JsonWriter;

namespace ballscrew {

// Ball screw description; every value is absent in a new project.
struct GeometryInput {
    std::optional<QString> familia; // "HDL" or "IML"
    std::optional<double> i;        // number of circuits
    std::optional<double> ph;       // lead, 16 or 20
    std::optional<double> N;        // number of balls

    static GeometryInput empty() { return GeometryInput{}; }
    // Throws DecodeError when a value is of the wrong kind.
    static GeometryInput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;
};

} // namespace ballscrew
