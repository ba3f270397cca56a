/*
 * Reads and writes the pinion operating point, with each field a JSON number or null.
 */
#include "models/project/project_types/gear/sizing_input.h"

#include "models/project/record_json.h"

namespace gear {

SizingInput SizingInput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "gear sizing input");
    SizingInput input;
    // A missing or null "n_1" clears the default. A number is truncated toward zero, so 1500.7
    // becomes 1500. Any other kind leaves 3000 in place.
    if (const auto speed = reader.find("n_1"); !speed || speed->isNull()) {
        input.n_1.reset();
    } else if (speed->isNumber()) {
        input.n_1 = reader.truncate("n_1", *speed);
    }
    const auto torque = reader.find("T_1");
    input.T_1 = torque && torque->isNumber() ? std::optional(reader.truncate("T_1", *torque)) : std::nullopt;
    const auto efficiency = reader.find("eta");
    input.eta = efficiency && efficiency->isNumber() ? std::optional(efficiency->number()) : std::nullopt;
    return input;
}

Json SizingInput::toJson() const {
    return jsonTreeOf(*this);
}

void SizingInput::write(JsonWriter& writer) const {
    writer.beginObject();
    putInteger(writer, "n_1", n_1);
    putInteger(writer, "T_1", T_1);
    putReal(writer, "eta", eta);
    writer.endObject();
}

} // namespace gear
