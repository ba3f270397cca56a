#pragma once

#include "models/material_model.h"
#include "resources/utils/json.h"

class JsonWriter;

namespace spline {

// Sizing input of a spline coupling: its material.
struct SizingInput {
    MaterialModel material;

    static SizingInput empty() { return SizingInput{}; }
    // {"material": ...}
    Json toJson() const;
    void write(JsonWriter& writer) const;
};

} // namespace spline
