#pragma once

#include "models/project/result_data.h"
#include "resources/utils/json.h"

class JsonWriter;

namespace spline {

// Geometry output of a spline coupling; its content is still to be defined with the service.
struct GeometryOutput {
    Json unknown = Json::array();
    ResultData unknownRD; // under "plotData"."unknown"

    static GeometryOutput empty() { return GeometryOutput{}; }
    Json toJson() const;
    void write(JsonWriter& writer) const;
};

} // namespace spline
