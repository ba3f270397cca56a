#pragma once

#include "models/project/json_view.h"
#include "models/project/result_data.h"
#include "resources/utils/json.h"

class JsonWriter;

namespace cam {

// Finite-element results of a cam project.
struct FemOutput {
    ResultData te;
    ResultData ld;
    ResultData s;
    ResultData trs;
    ResultData picture;

    static FemOutput empty() { return FemOutput{}; }
    // Throws DecodeError when "plotData" is not an object or a series cannot be read.
    static FemOutput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;
};

} // namespace cam
