#pragma once

#include "models/project/json_view.h"
#include "resources/utils/json.h"

class JsonWriter;

namespace cam {

// The motion table: three parallel lists, one entry per motion segment. The lists are kept as the JSON
// lists they are, so that they go back to the service exactly as they came.
struct KinematicInput {
    Json motionTypes = Json::array();     // motion-law codes
    Json motionDurations = Json::array(); // degrees of cam rotation
    Json displacements = Json::array();   // follower travel, mm

    static KinematicInput empty() { return KinematicInput{}; }
    // Throws DecodeError when one of the three is not a list.
    static KinematicInput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;
    bool isEmpty() const { return motionTypes.empty(); }
};

} // namespace cam
