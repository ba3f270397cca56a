#pragma once

#include "models/project/json_view.h"
#include "models/project/project_types/gear/rack.h"
#include "resources/utils/json.h"

#include <cstdint>
#include <optional>

class JsonWriter;

namespace gear {

// Geometry stage input of a gear pair; suffix 1 or 01 is the pinion, 2 or 02 the gear.
struct GeometryInput {
    std::optional<std::int64_t> z_1; // numbers of teeth
    std::optional<std::int64_t> z_2;
    std::optional<double> m_n;     // normal module, mm
    std::optional<double> alpha_n; // normal pressure angle, degree
    std::optional<double> beta;    // helix angle, degree
    std::optional<double> a_w;     // working centre distance, mm
    std::optional<double> b_1;     // face widths, mm
    std::optional<double> b_2;
    std::optional<double> x_1; // profile shift coefficients
    std::optional<double> x_2;
    Rack pinionRack;
    Rack gearRack;
    double E_sns1 = 0.0; // tooth thickness allowances, µm
    double E_sns2 = 0.0;
    double E_sni1 = 0.0;
    double E_sni2 = 0.0;
    double alpha_kP01 = 20.0;
    double alpha_kP02 = 20.0;
    double Ch_FfP01 = 1.0;
    double Ch_FfP02 = 1.0;
    double alpha_prP01 = 20.0;
    double alpha_prP02 = 20.0;
    double Ch_prP01 = 0.25;
    double Ch_prP02 = 0.25;
    double kappa_P01 = 0.0;
    double kappa_P02 = 0.0;
    std::int64_t TipReliefType_1 = 0;
    std::int64_t TipReliefType_2 = 0;
    std::int64_t RootReliefType_1 = 0;
    std::int64_t RootReliefType_2 = 0;

    static GeometryInput empty() { return GeometryInput{}; }
    // Throws DecodeError when a rack, chamfer, protuberance or relief key is missing, or a value is of
    // the wrong kind.
    static GeometryInput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;

    // Working centre distance from the two profile shifts; stored unrounded in a_w and returned. Gives 0
    // and changes nothing while an input is absent; NaN when the shifts have no real solution.
    double calculate_a_w();
    // Gear profile shift from the centre distance and the pinion's shift; stored unrounded in x_2 and
    // returned rounded to five decimals. Gives 0 and changes nothing while an input is absent.
    double calculate_x_2();
};

} // namespace gear
