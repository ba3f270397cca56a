#pragma once

#include "models/project/json_view.h"
#include "models/project/result_data.h"
#include "resources/utils/json.h"

#include <QList>

class JsonWriter;

namespace cam {

// Kinematic stage output. The six lists are carried for the service and written back unchanged.
struct KinematicOutput {
    Json motions = Json::array();
    Json velocity = Json::array();
    Json acceleration = Json::array();
    Json jerk = Json::array();
    Json limits = Json::array();
    Json T = Json::array();
    ResultData displacementData;
    ResultData velocityData;
    ResultData accelerationData;
    ResultData jerkData;

    static KinematicOutput empty() { return KinematicOutput{}; }
    // Throws DecodeError when a list is not a list or one of the four series is missing.
    static KinematicOutput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;
    bool isEmpty() const { return motions.empty(); }
    QList<ResultData> getAllResultData() const;
};

} // namespace cam
