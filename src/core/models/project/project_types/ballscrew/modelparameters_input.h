#pragma once

#include "resources/utils/json.h"

#include <cstdint>
#include <optional>

namespace ballscrew {

// Model parameters of a ball screw. They are not part of the project's encoding, so they never reach
// the service.
struct ModelparametersInput {
    std::optional<std::int64_t> numCPUs; // "Lanzar hasta CPUs"
    std::optional<double> lanzar;        // "Diam. primitivo (dpw)"
    std::optional<double> meshSize;      // mm

    static ModelparametersInput empty() { return ModelparametersInput{}; }
    // {"d0": numCPUs, "dpw": lanzar, "ph": meshSize}
    Json toJson() const;
};

} // namespace ballscrew
