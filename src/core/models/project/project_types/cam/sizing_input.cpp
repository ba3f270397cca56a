/*
 * Converts the cam sizing settings between a JSON record and the SizingInput struct. fromJson
 * reads each field through a RecordReader labelled for error messages, toJson builds a tree
 * through jsonTreeOf, and write emits the thirteen keys in declaration order.
 */
#include "models/project/project_types/cam/sizing_input.h"

#include "models/project/record_json.h"

namespace cam {

SizingInput SizingInput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "cam sizing input");
    SizingInput input;
    input.followerType = reader.text("followerType");
    input.followerMotion = reader.text("followerMotion");
    // Read as an integer, not a decimal; a stored 0 makes isEmpty() report the whole input as
    // empty.
    input.nPoints = reader.integer("nPoints");
    input.rb = reader.number("rb");
    input.rollerRadius = reader.number("rollerRadius");
    input.koin = reader.number("koin");
    input.rollerOffset = reader.number("rollerOffset");
    input.r1 = reader.number("r1");
    input.r3 = reader.number("r3");
    input.f = reader.number("f");
    input.who = reader.number("who");
    input.beta = reader.numberOr("beta", 0.0);
    input.r0 = reader.numberOr("r0", 0.0);
    return input;
}

Json SizingInput::toJson() const {
    return jsonTreeOf(*this);
}

// beta and r0 are written even when they were absent on reading, so such a record comes back with
// explicit zeros.
void SizingInput::write(JsonWriter& writer) const {
    writer.beginObject();
    putText(writer, "followerType", followerType);
    putText(writer, "followerMotion", followerMotion);
    putInteger(writer, "nPoints", nPoints);
    putReal(writer, "rb", rb);
    putReal(writer, "rollerRadius", rollerRadius);
    putReal(writer, "koin", koin);
    putReal(writer, "rollerOffset", rollerOffset);
    putReal(writer, "r1", r1);
    putReal(writer, "r3", r3);
    putReal(writer, "f", f);
    putReal(writer, "who", who);
    putReal(writer, "beta", beta);
    putReal(writer, "r0", r0);
    writer.endObject();
}

} // namespace cam
