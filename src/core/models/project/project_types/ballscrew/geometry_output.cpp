/*
 * Decodes and encodes the geometry stage output, whose one series sits inside a nested plotData
 * object.
 */
#include "models/project/project_types/ballscrew/geometry_output.h"

#include "models/project/record_json.h"

namespace ballscrew {

GeometryOutput GeometryOutput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "ball screw geometry output");
    const RecordReader plotData(reader.object("plotData"), "ball screw geometry output plotData");
    return GeometryOutput{seriesOr(plotData, "test_2d")};
}

Json GeometryOutput::toJson() const {
    return jsonTreeOf(*this);
}

// Nests the series the same way fromJson reads it, plotData then test_2d, so the written shape
// matches what fromJson expects.
void GeometryOutput::write(JsonWriter& writer) const {
    writer.beginObject();
    writer.key("plotData");
    writer.beginObject();
    writer.key("test_2d");
    test_2d.write(writer);
    writer.endObject();
    writer.endObject();
}

} // namespace ballscrew
