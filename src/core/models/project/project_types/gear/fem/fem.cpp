/*
 * Reads and writes one gear simulation entry, handing its input and output objects to FemInput and
 * FemOutput. Only name, isSelectedToRun, status, input and output cross the JSON boundary;
 * isSelectedToPlot and logs stay at their defaults after fromJson.
 */
#include "models/project/project_types/gear/fem/fem.h"

#include "models/project/record_json.h"

namespace gear {

// Status, output, logs and both selection flags keep their defaults, so the copy starts as a
// pending run without results.
Fem Fem::clone(const Fem& source) {
    Fem copy;
    copy.name = source.name;
    copy.input = source.input;
    return copy;
}

Fem Fem::fromJson(const JsonView& json) {
    const RecordReader reader(json, "gear simulation");
    Fem fem;
    fem.name = reader.textOr("name", {});
    fem.isSelectedToRun = reader.flagOr("isSelectedToRun", false);
    fem.status = reader.textOr("status", QStringLiteral("pending"));
    // Each nested decode runs inside withContext with its key; input is decoded before output.
    fem.input = withContext("input", [&] { return FemInput::fromJson(reader.object("input")); });
    fem.output = withContext("output", [&] { return FemOutput::fromJson(reader.object("output")); });
    return fem;
}

Json Fem::toJson() const {
    return jsonTreeOf(*this);
}

void Fem::write(JsonWriter& writer) const {
    writer.beginObject();
    putText(writer, "name", name);
    putFlag(writer, "isSelectedToRun", isSelectedToRun);
    putText(writer, "status", status);
    writer.key("input");
    input.write(writer);
    writer.key("output");
    output.write(writer);
    writer.endObject();
}

} // namespace gear
