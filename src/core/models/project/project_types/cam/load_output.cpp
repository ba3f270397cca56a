/*
 * Decodes and encodes the cam load stage output: the nb list plus the force and stress series
 * under plotData.
 */
#include "models/project/project_types/cam/load_output.h"

#include "models/project/record_json.h"

namespace cam {

LoadOutput LoadOutput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "cam load output");
    LoadOutput output;
    // Whether nb is empty is what isEmpty, and through it the project's hasOutput, uses to decide
    // whether the load stage has output.
    output.nb = reader.listOr("nb");
    const RecordReader plotData(reader.object("plotData"), "cam load output plotData");
    output.force = requiredSeries(plotData, "force");
    output.stress = requiredSeries(plotData, "stress");
    return output;
}

Json LoadOutput::toJson() const {
    return jsonTreeOf(*this);
}

void LoadOutput::write(JsonWriter& writer) const {
    writer.beginObject();
    putJson(writer, "nb", nb);
    writer.key("plotData");
    writer.beginObject();
    writer.key("force");
    force.write(writer);
    writer.key("stress");
    stress.write(writer);
    writer.endObject();
    writer.endObject();
}

} // namespace cam
