#pragma once

#include "models/project/json_view.h"
#include "resources/utils/json.h"

#include <cstdint>
#include <optional>

class JsonWriter;

namespace gear {

// Operating point of the pinion for the sizing stage.
struct SizingInput {
    std::optional<std::int64_t> n_1 = 3000; // rpm
    std::optional<std::int64_t> T_1 = 300;  // Nm
    std::optional<double> eta = 0.998;      // mesh efficiency

    // "n_1" keeps 3000 when it is neither a number nor null; "T_1" and "eta" are absent unless numbers.
    static SizingInput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;
    bool isEmpty() const { return !n_1 || !T_1 || !eta; }
};

} // namespace gear
