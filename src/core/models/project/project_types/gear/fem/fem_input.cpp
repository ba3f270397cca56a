/*
 * Converts the mesh and solver settings of a gear simulation between JSON and FemInput, where
 * every field is optional. fromJson reads each key through an optional reader, so an absent key
 * becomes nullopt rather than the struct's default, and write emits every key in the same order,
 * with an absent text written as null.
 */
#include "models/project/project_types/gear/fem/fem_input.h"

#include "models/project/record_json.h"

namespace gear {

FemInput FemInput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "gear simulation input");
    FemInput input;
    input.tSimulation1 = reader.optionalText("tSimulation1");
    input.tSimulation2 = reader.optionalText("tSimulation2");
    input.tMesh = reader.optionalText("tMesh");
    input.softwareOutput = reader.optionalText("softwareOutput");
    input.elementType = reader.optionalText("elementType");
    // Counts such as nElem, nRows and nTeeth are read as decimals, not integers.
    input.tip = reader.optionalNumber("tip");
    input.reductionRatio = reader.optionalNumber("reductionRatio");
    input.flank = reader.optionalNumber("flank");
    input.surfaceElem = reader.optionalNumber("surfaceElem");
    input.root = reader.optionalNumber("root");
    input.minimunElem = reader.optionalNumber("minimunElem");
    input.bottom = reader.optionalNumber("bottom");
    input.nElem = reader.optionalNumber("nElem");
    input.biasFactor = reader.optionalNumber("biasFactor");
    input.nRows = reader.optionalNumber("nRows");
    input.nTeeth = reader.optionalNumber("nTeeth");
    input.increments = reader.optionalNumber("increments");
    return input;
}

Json FemInput::toJson() const {
    return jsonTreeOf(*this);
}

void FemInput::write(JsonWriter& writer) const {
    // Writes the key first, then either the text or null; both branches are void, which the
    // conditional expression allows.
    const auto putOptionalText = [&writer](std::string_view key, const std::optional<QString>& value) {
        writer.key(key);
        value ? writeText(writer, *value) : writer.null();
    };
    writer.beginObject();
    putOptionalText("tSimulation1", tSimulation1);
    putOptionalText("tSimulation2", tSimulation2);
    putOptionalText("tMesh", tMesh);
    putOptionalText("softwareOutput", softwareOutput);
    putOptionalText("elementType", elementType && !elementType->isEmpty() ? elementType : std::nullopt);
    // The optional is handed to putReal as it is, so that overload decides what an absent number
    // looks like in the output.
    putReal(writer, "tip", tip);
    putReal(writer, "reductionRatio", reductionRatio);
    putReal(writer, "flank", flank);
    putReal(writer, "surfaceElem", surfaceElem);
    putReal(writer, "root", root);
    putReal(writer, "minimunElem", minimunElem);
    putReal(writer, "bottom", bottom);
    putReal(writer, "nElem", nElem);
    putReal(writer, "biasFactor", biasFactor);
    putReal(writer, "nRows", nRows);
    putReal(writer, "nTeeth", nTeeth);
    putReal(writer, "increments", increments);
    writer.endObject();
}

} // namespace gear
