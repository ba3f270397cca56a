#pragma once

#include "models/project/json_view.h"
#include "models/project/result_data.h"
#include "resources/utils/json.h"

class JsonWriter;

namespace ballscrew {

// Geometry stage output of a ball screw.
struct GeometryOutput {
    ResultData test_2d;

    static GeometryOutput empty() { return GeometryOutput{}; }
    // Throws DecodeError when "plotData" is missing or the series cannot be read.
    static GeometryOutput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;
};

} // namespace ballscrew
