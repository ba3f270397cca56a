#pragma once

#include "models/project/json_view.h"
#include "resources/utils/json.h"

#include <cstdint>
#include <optional>

class JsonWriter;

namespace ballscrew {

// Load case and boundary conditions of a ball screw.
struct LoadBcInput {
    std::optional<std::int64_t> r_izq = 0; // left bearing
    std::optional<std::int64_t> r_der = 0; // right bearing
    std::optional<std::int64_t> brida = 0; // flange load side
    std::optional<double> fa = 0.0;
    std::optional<double> ca = 0.0;   // "Ca": dynamic load capacity, N
    std::optional<double> CaP = 25.0; // load as a percentage of Ca: 25, 50, 75 or 100

    static LoadBcInput empty() { return LoadBcInput{}; }
    // Throws DecodeError when "Ca" or "CaP" is neither a number nor null.
    static LoadBcInput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;
};

} // namespace ballscrew
