/*
 * Decodes and encodes the cam sizing result, driven by the kFields table so that reading and
 * writing walk the same 25 keys in the same order. Two keys are decimals and the rest are JSON
 * lists kept as they are; the plotData object carries the pressure, curvature and animation
 * series. write puts only pressure and curvature under plotData, so after a round trip animation
 * is always the empty fallback.
 */
#include "models/project/project_types/cam/sizing_output.h"

#include "models/project/record_json.h"

#include <array>

namespace cam {

namespace {

// One key of the encoding, in order: either a decimal or a list.
struct Field {
    // Exactly one of real and list is non-null in every kFields entry; both loops branch on list
    // alone.
    const char* key;
    double SizingOutput::*real;
    Json SizingOutput::*list;
};

// The array order sets the key order of write, and the size 25 must equal the number of entries
// listed.
constexpr std::array<Field, 25> kFields{{
    {"beta", &SizingOutput::beta, nullptr},
    {"rc", nullptr, &SizingOutput::rc},
    {"pa", nullptr, &SizingOutput::pa},
    {"S", nullptr, &SizingOutput::S},
    {"T", nullptr, &SizingOutput::T},
    {"last", &SizingOutput::last, nullptr},
    {"Pradio", nullptr, &SizingOutput::Pradio},
    {"angleroller", nullptr, &SizingOutput::angleroller},
    {"x", nullptr, &SizingOutput::x},
    {"y", nullptr, &SizingOutput::y},
    {"fx", nullptr, &SizingOutput::fx},
    {"fy", nullptr, &SizingOutput::fy},
    {"maxx", nullptr, &SizingOutput::maxx},
    {"maxy", nullptr, &SizingOutput::maxy},
    {"r3x", nullptr, &SizingOutput::r3x},
    {"r3y", nullptr, &SizingOutput::r3y},
    {"r0x", nullptr, &SizingOutput::r0x},
    {"r0y", nullptr, &SizingOutput::r0y},
    {"Br0x", nullptr, &SizingOutput::Br0x},
    {"Br0y", nullptr, &SizingOutput::Br0y},
    {"r00x", nullptr, &SizingOutput::r00x},
    {"r00y", nullptr, &SizingOutput::r00y},
    {"space", nullptr, &SizingOutput::space},
    {"acc", nullptr, &SizingOutput::acc},
    {"velocity", nullptr, &SizingOutput::velocity},
}};

} // namespace

SizingOutput SizingOutput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "cam sizing output");
    SizingOutput output;
    for (const Field& field : kFields) {
        if (field.list) {
            output.*field.list = reader.listOr(field.key);
            continue;
        }
        // The service sends an empty list for a "beta" it has not computed.
        const auto value = reader.find(field.key);
        // Example: a missing "last" or "last": null gives 0.0, and "beta": [] gives 0.0, while any
        // other value, such as "last": [], goes on to reader.number.
        const bool unset =
            !value || value->isNull() || (field.real == &SizingOutput::beta && value->isList());
        output.*field.real = unset ? 0.0 : reader.number(field.key);
    }
    // pressure and curvature are required, so a record without them fails the whole decode,
    // whereas animation below may fail alone.
    const RecordReader plotData(reader.object("plotData"), "cam sizing output plotData");
    output.pressure = requiredSeries(plotData, "pressure");
    output.curvature = requiredSeries(plotData, "curvature");
    try {
        output.animation = requiredSeries(plotData, "animation");
    } catch (const DecodeError&) {
        output.animation = ResultData::empty(QStringLiteral("animation")); // optional: missing or unreadable
    }
    return output;
}

Json SizingOutput::toJson() const {
    return jsonTreeOf(*this);
}

// Reuses kFields, so keys, order and kinds match fromJson; list members are written back through
// putJson unchanged.
void SizingOutput::write(JsonWriter& writer) const {
    writer.beginObject();
    for (const Field& field : kFields) {
        if (field.list) {
            putJson(writer, field.key, this->*field.list);
        } else {
            putReal(writer, field.key, this->*field.real);
        }
    }
    writer.key("plotData");
    writer.beginObject();
    writer.key("pressure");
    pressure.write(writer);
    writer.key("curvature");
    curvature.write(writer);
    writer.endObject();
    writer.endObject();
}

} // namespace cam
