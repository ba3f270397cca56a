/*
 * Writes the spline geometry output: the raw "unknown" JSON value, plus one series under
 * "plotData".
 */
#include "models/project/project_types/spline/geometry_output.h"

#include "models/project/record_json.h"

namespace spline {

Json GeometryOutput::toJson() const {
    return jsonTreeOf(*this);
}

void GeometryOutput::write(JsonWriter& writer) const {
    writer.beginObject();
    putJson(writer, "unknown", unknown);
    // "unknown" appears twice: once at the top level for the raw value, once inside plotData for
    // the series.
    writer.key("plotData");
    writer.beginObject();
    writer.key("unknown");
    unknownRD.write(writer);
    writer.endObject();
    writer.endObject();
}

} // namespace spline
