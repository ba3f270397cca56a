/*
 * Writes the spline sizing input as an object holding only "material", which encodes itself.
 */
#include "models/project/project_types/spline/sizing_input.h"

#include "models/project/record_json.h"

namespace spline {

Json SizingInput::toJson() const {
    return jsonTreeOf(*this);
}

void SizingInput::write(JsonWriter& writer) const {
    writer.beginObject();
    writer.key("material");
    material.write(writer);
    writer.endObject();
}

} // namespace spline
