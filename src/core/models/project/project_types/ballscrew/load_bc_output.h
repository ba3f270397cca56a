#pragma once

#include "models/project/json_view.h"
#include "models/project/result_data.h"
#include "resources/utils/json.h"

class JsonWriter;

namespace ballscrew {

// Load stage output of a ball screw: the load distribution over the balls.
struct LoadBcOutput {
    ResultData loadDistribution;

    static LoadBcOutput empty() { return LoadBcOutput{}; }
    // Throws DecodeError when "plotData" is missing or the series cannot be read.
    static LoadBcOutput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;
};

} // namespace ballscrew
