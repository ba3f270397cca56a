/*
 * Decodes and encodes finite-element settings, which may nest further settings of the same shape
 * under simulations. Two tables pair JSON keys with member pointers and drive both fromJson and
 * write. The optional texts and the twelve numbers are therefore read and written under the same
 * keys, in the same order.
 */
#include "models/project/project_types/cam/fem/fem_input.h"

#include "models/project/record_json.h"

#include <array>

namespace cam {

namespace {

struct TextKey {
    const char* key;
    QString FemInput::*text;
};

constexpr std::array<TextKey, 5> kOptionalTexts{{
    {"t_simulation1", &FemInput::t_simulation1},
    {"t_simulation2", &FemInput::t_simulation2},
    {"t_mesh", &FemInput::t_mesh},
    {"software_output", &FemInput::software_output},
    {"element_type", &FemInput::element_type},
}};

struct NumberKey {
    const char* key;
    double FemInput::*number;
};

constexpr std::array<NumberKey, 12> kNumbers{{
    {"tip", &FemInput::tip},
    {"reduction_ratio", &FemInput::reduction_ratio},
    {"flank", &FemInput::flank},
    {"surface_elem", &FemInput::surface_elem},
    {"root", &FemInput::root},
    {"minimun_elem", &FemInput::minimun_elem},
    {"bottom", &FemInput::bottom},
    {"n_elem", &FemInput::n_elem},
    {"bias_factor", &FemInput::bias_factor},
    {"n_rows", &FemInput::n_rows},
    {"n_teeth", &FemInput::n_teeth},
    {"increments", &FemInput::increments},
}};

} // namespace

FemInput FemInput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "cam simulation input");
    FemInput input;
    input.id = reader.text("id");
    input.code = reader.text("code");
    input.name = reader.text("name");
    input.userId = reader.text("userId");
    input.isPublic = reader.flag("public");
    for (const TextKey& entry : kOptionalTexts)
        input.*entry.text = reader.textOr(entry.key, input.*entry.text);
    for (const NumberKey& entry : kNumbers)
        input.*entry.number = reader.numberOr(entry.key, 0.0);
    input.simulationField = reader.textOr("simulationField", {});
    input.isChecked = reader.flag("isChecked");
    input.viewResults = reader.flag("viewResults");
    input.runResults = reader.flag("runResults");
    // A missing or non-list simulations key leaves the list empty, and entries that are not
    // objects are skipped rather than rejected.
    if (const auto simulations = reader.find("simulations"); simulations && simulations->isList()) {
        for (const JsonView simulation : *simulations) {
            if (simulation.isObject())
                input.simulations.push_back(fromJson(simulation));
        }
    }
    return input;
}

Json FemInput::toJson() const {
    return jsonTreeOf(*this);
}

void FemInput::write(JsonWriter& writer) const {
    writer.beginObject();
    putText(writer, "id", id);
    putText(writer, "code", code);
    putText(writer, "name", name);
    putText(writer, "userId", userId);
    putFlag(writer, "public", isPublic);
    for (const TextKey& entry : kOptionalTexts)
        putText(writer, entry.key, this->*entry.text);
    for (const NumberKey& entry : kNumbers)
        putReal(writer, entry.key, this->*entry.number);
    putText(writer, "simulationField", simulationField);
    putFlag(writer, "isChecked", isChecked);
    putFlag(writer, "viewResults", viewResults);
    putFlag(writer, "runResults", runResults);
    // The simulations array is written every time, so an input that was read without it is written
    // back with an empty list.
    writer.key("simulations");
    writer.beginArray();
    for (const FemInput& simulation : simulations)
        simulation.write(writer);
    writer.endArray();
    writer.endObject();
}

} // namespace cam
