#pragma once

#include "models/project/json_view.h"
#include "resources/utils/json.h"

#include <QString>

#include <cstdint>

class JsonWriter;

namespace cam {

// Follower arrangement and cam size for the sizing stage.
struct SizingInput {
    QString followerType = QStringLiteral("flatface"); // "flatface" or "roller"
    QString followerMotion = QStringLiteral("linear"); // "linear" or "oscillating"
    std::int64_t nPoints = 100;                        // profile points over one revolution
    double rb = 0.0;                                   // base circle radius, mm
    double rollerRadius = 0.0;                         // mm
    double koin = 0.0;                                 // roller position: 0.0 exterior, otherwise interior
    double rollerOffset = 0.0;                         // offset of a translating roller follower
    double r1 = 0.0;                                   // follower arm length, mm
    double r3 = 0.0;   // centre distance between cam axis and follower pivot, mm
    double f = 0.0;    // arm offset of an oscillating flat-face follower, mm
    double who = 0.0;  // carried for the service
    double beta = 0.0; // carried for the service
    double r0 = 0.0;   // carried for the service

    static SizingInput empty() { return SizingInput{}; }
    // Throws DecodeError when a required key is missing or of another kind; "beta" and "r0" may be absent.
    static SizingInput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;
    bool isEmpty() const { return nPoints == 0; }
};

} // namespace cam
