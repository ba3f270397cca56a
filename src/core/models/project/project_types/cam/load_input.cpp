/*
 * Decodes and encodes the cam load stage input. The scalar fields are required, while each of the
 * three force lists accepts a lone integer as well as a list.
 */
#include "models/project/project_types/cam/load_input.h"

#include "models/project/record_json.h"

namespace cam {

namespace {

// Wraps an integer in a one-element list, so extForces: 5 reads as [5]. A fractional value such as
// 5.5 fails isInteger and goes to listOr like any other value.
Json forceList(const RecordReader& reader, const char* key) {
    const auto value = reader.find(key);
    if (value && value->isInteger())
        return Json::array({value->toJson()});
    return reader.listOr(key);
}

} // namespace

LoadInput LoadInput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "cam load input");
    LoadInput input;
    input.m = reader.number("m");
    input.N = reader.number("N");
    input.k = reader.number("k");
    input.kx0 = reader.number("kx0");
    input.momentDirection = reader.text("momentDirection");
    input.l = reader.number("l");
    input.mat1 = reader.text("mat1");
    input.mat2 = reader.text("mat2");
    input.E1 = reader.number("E1");
    input.E2 = reader.number("E2");
    input.extForces = forceList(reader, "extForces");
    input.begins = forceList(reader, "begins");
    input.ends = forceList(reader, "ends");
    return input;
}

Json LoadInput::toJson() const {
    return jsonTreeOf(*this);
}

void LoadInput::write(JsonWriter& writer) const {
    writer.beginObject();
    putReal(writer, "m", m);
    putReal(writer, "N", N);
    putReal(writer, "k", k);
    putReal(writer, "kx0", kx0);
    putText(writer, "momentDirection", momentDirection);
    putReal(writer, "l", l);
    putText(writer, "mat1", mat1);
    putText(writer, "mat2", mat2);
    putReal(writer, "E1", E1);
    putReal(writer, "E2", E2);
    // Force lists are always written as lists, so a lone integer that was read in goes back out as
    // a one-element list.
    putJson(writer, "extForces", extForces);
    putJson(writer, "begins", begins);
    putJson(writer, "ends", ends);
    writer.endObject();
}

} // namespace cam
