#pragma once

#include "models/project/json_view.h"
#include "models/project/result_data.h"
#include "resources/utils/json.h"

#include <QList>

class JsonWriter;

namespace cam {

// Sizing stage output: the cam profile and what the follower animation needs. Lists are kept as the
// JSON lists they are and written back unchanged.
struct SizingOutput {
    double beta = 0.0; // start angle of the translating roller, radians
    Json rc = Json::array();
    Json pa = Json::array();
    Json S = Json::array(); // displacement law per segment, "@(x)..." texts in the cam angle x
    Json T = Json::array(); // segment boundary angles, radians, ascending
    double last = 0.0;
    Json Pradio = Json::array();
    Json angleroller = Json::array();
    Json x = Json::array(); // cam profile in the cam's own frame, mm
    Json y = Json::array();
    Json fx = Json::array(); // oscillating flat face: contact point offsets
    Json fy = Json::array();
    Json maxx = Json::array(); // oscillating flat face: face extent
    Json maxy = Json::array();
    Json r3x = Json::array(); // oscillating roller: roller centre offsets
    Json r3y = Json::array();
    Json r0x = Json::array();
    Json r0y = Json::array();
    Json Br0x = Json::array();
    Json Br0y = Json::array();
    Json r00x = Json::array();
    Json r00y = Json::array();
    Json space = Json::array();
    Json acc = Json::array();
    Json velocity = Json::array();
    ResultData pressure;
    ResultData curvature;
    ResultData animation = ResultData::empty(QStringLiteral("animation")); // never written

    static SizingOutput empty() { return SizingOutput{}; }
    // Throws DecodeError when a list key holds something else than a list, or "pressure" or "curvature"
    // is missing; an unreadable "animation" is replaced by an empty one.
    static SizingOutput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;
    bool isEmpty() const { return x.empty(); }
    void clearOutput() { *this = SizingOutput{}; }
    QList<ResultData> getAllResultData() const { return {pressure, curvature, animation}; }
};

} // namespace cam
