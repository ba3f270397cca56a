#pragma once

#include "models/project/json_view.h"
#include "models/project/project_types/gear/rack_type.h"
#include "resources/utils/json.h"

#include <optional>

namespace gear {

// The basic rack cutter of one gear. The coefficients are multiples of the normal module and are kept as
// the user or the service set them, whatever the type's own table values.
struct Rack {
    const RackType* rackType = &RackType::profileA();
    std::optional<double> Ch_aP = RackType::profileA().dedendumCoefficient;    // "Dedendum coefficient"
    std::optional<double> Ch_fP = RackType::profileA().addendumCoefficient;    // "Addendum coefficient"
    std::optional<double> Crho_aP = RackType::profileA().tipRadiusCoefficient; // "Tip radius coefficient"
    std::optional<double> Cc_P = RackType::profileA().clearanceCoefficient; // "Bottom clearance coefficient"

    static Rack empty() { return Rack{}; }
    // The rack of side 1 (pinion) or 2 (gear) of a geometry input: the type from "Std1"/"Std2", the
    // coefficients from the keys ending in "01"/"02". Throws DecodeError when one of them is missing.
    static Rack fromJson(const JsonView& geometryInput, int side);
    // Copies the type's table coefficients; the type itself is left as it is.
    void changeType(const RackType& type);
};

} // namespace gear
