/*
 * Decodes and encodes the ball screw load and boundary-condition record. fromJson starts from a
 * default-constructed record, so any key it skips keeps its default value.
 */
#include "models/project/project_types/ballscrew/load_bc_input.h"

#include "models/project/record_json.h"

namespace ballscrew {

LoadBcInput LoadBcInput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "ball screw load input");
    LoadBcInput input;
    // A missing or null r_izq becomes absent, and a number is converted with truncate. Any other
    // kind, such as a string, leaves the default 0 in place.
    if (const auto left = reader.find("r_izq"); !left || left->isNull()) {
        input.r_izq.reset();
    } else if (left->isNumber()) {
        input.r_izq = reader.truncate("r_izq", *left);
    }
    // Unlike r_izq, r_der and brida become absent for any non-number. A string therefore yields
    // nullopt here rather than 0.
    const auto integerOrAbsent = [&reader](const char* key) -> std::optional<std::int64_t> {
        const auto value = reader.find(key);
        if (!value || !value->isNumber())
            return std::nullopt;
        return reader.truncate(key, *value);
    };
    input.r_der = integerOrAbsent("r_der");
    input.brida = integerOrAbsent("brida");
    const auto fa = reader.find("fa");
    // fa keeps the raw number without truncate and becomes absent for anything that is not a
    // number.
    input.fa = fa && fa->isNumber() ? std::optional(fa->number()) : std::nullopt;
    input.ca = reader.optionalNumber("Ca");
    input.CaP = reader.optionalNumber("CaP");
    return input;
}

Json LoadBcInput::toJson() const {
    return jsonTreeOf(*this);
}

void LoadBcInput::write(JsonWriter& writer) const {
    writer.beginObject();
    putInteger(writer, "r_izq", r_izq);
    putInteger(writer, "r_der", r_der);
    putInteger(writer, "brida", brida);
    putReal(writer, "fa", fa);
    putReal(writer, "Ca", ca);
    putReal(writer, "CaP", CaP);
    writer.endObject();
}

} // namespace ballscrew
