/*
 * Reads and writes the ball screw geometry record, in which each of the four values may be absent.
 */
#include "models/project/project_types/ballscrew/geometry_input.h"

#include "models/project/record_json.h"

namespace ballscrew {

GeometryInput GeometryInput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "ball screw geometry input");
    return GeometryInput{reader.optionalText("familia"), reader.optionalNumber("i"),
                         reader.optionalNumber("ph"), reader.optionalNumber("N")};
}

Json GeometryInput::toJson() const {
    return jsonTreeOf(*this);
}

void GeometryInput::write(JsonWriter& writer) const {
    writer.beginObject();
    writer.key("familia");
    // An absent family is written as JSON null rather than dropped, so the familia key is written
    // every time.
    familia ? writeText(writer, *familia) : writer.null();
    putReal(writer, "i", i);
    putReal(writer, "ph", ph);
    putReal(writer, "N", N);
    writer.endObject();
}

} // namespace ballscrew
