#include "models/project/project_types/gear/rack.h"

#include "models/project/record_json.h"

#include <cmath>

namespace gear {

namespace {

// A coefficient key must be present; null leaves the coefficient unset.
std::optional<double> coefficient(const RecordReader& reader, const std::string& key) {
    reader.require(key);
    return reader.optionalNumber(key);
}

} // namespace

Rack Rack::fromJson(const JsonView& geometryInput, int side) {
    const RecordReader reader(geometryInput, "gear geometry input");
    const std::string digit = std::to_string(side);
    const std::string suffix = "0" + digit;
    Rack rack;
    const std::string stdKey = "Std" + digit;
    const JsonView standard = reader.require(stdKey);
    if (!standard.isNumber())
        reader.fail(stdKey, "is not a number");
    // Only a whole id of the table names a standard; any other number falls back to Profile A.
    const double id = standard.number();
    rack.rackType = id >= 0.0 && id <= 4.0 && id == std::trunc(id)
                        ? &RackType::fromStandardId(std::int64_t(id))
                        : &RackType::profileA();
    rack.Ch_aP = coefficient(reader, "Ch_aP" + suffix);
    rack.Ch_fP = coefficient(reader, "Ch_fP" + suffix);
    rack.Crho_aP = coefficient(reader, "Crho_aP" + suffix);
    rack.Cc_P = coefficient(reader, "Cc_P" + suffix);
    return rack;
}

void Rack::changeType(const RackType& type) {
    Ch_fP = type.addendumCoefficient;
    Ch_aP = type.dedendumCoefficient;
    Crho_aP = type.tipRadiusCoefficient;
    Cc_P = type.clearanceCoefficient;
}

} // namespace gear
