/*
 * Decodes and encodes the load stage output, a single load distribution series nested inside
 * plotData.
 */
#include "models/project/project_types/ballscrew/load_bc_output.h"

#include "models/project/record_json.h"

namespace ballscrew {

LoadBcOutput LoadBcOutput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "ball screw load output");
    const RecordReader plotData(reader.object("plotData"), "ball screw load output plotData");
    return LoadBcOutput{seriesOr(plotData, "load_distribution")};
}

Json LoadBcOutput::toJson() const {
    return jsonTreeOf(*this);
}

// The member loadDistribution goes under the key load_distribution, which is the same key fromJson
// reads.
void LoadBcOutput::write(JsonWriter& writer) const {
    writer.beginObject();
    writer.key("plotData");
    writer.beginObject();
    writer.key("load_distribution");
    loadDistribution.write(writer);
    writer.endObject();
    writer.endObject();
}

} // namespace ballscrew
