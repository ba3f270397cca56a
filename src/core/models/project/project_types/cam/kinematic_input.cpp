/*
 * Decodes and encodes the motion table, passing the three JSON lists through unchanged.
 */
#include "models/project/project_types/cam/kinematic_input.h"

#include "models/project/record_json.h"

namespace cam {

KinematicInput KinematicInput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "cam kinematic input");
    // The braced list must follow member order: motionTypes, then motionDurations, then
    // displacements.
    return KinematicInput{reader.list("motionTypes"), reader.list("motionDurations"),
                          reader.list("displacements")};
}

Json KinematicInput::toJson() const {
    return jsonTreeOf(*this);
}

void KinematicInput::write(JsonWriter& writer) const {
    writer.beginObject();
    putJson(writer, "motionTypes", motionTypes);
    putJson(writer, "motionDurations", motionDurations);
    putJson(writer, "displacements", displacements);
    writer.endObject();
}

} // namespace cam
