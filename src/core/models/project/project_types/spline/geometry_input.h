/*
 * Holds the spline coupling geometry as plain fields, each with a default value, and declares its
 * JSON writers.
 */
#pragma once

#include "resources/utils/json.h"

#include <QString>

#include <cstdint>

class JsonWriter;

namespace spline {

// Geometry of a spline coupling. Nothing edits it yet, so it always holds these values.
struct GeometryInput {
    QString referenceGeometry = QStringLiteral("Spherical");
    QString referenceProfile = QStringLiteral("Module 3, pressure angle 30°");
    // module and pressureAngle repeat the values named in referenceProfile, so changing one
    // without the other makes the two disagree.
    double module = 3.0;
    double pressureAngle = 30.0;
    std::int64_t numOfTeeth = 0;
    double effectiveCommonFace = 0.0;
    double profileShiftCoefficient = 0.0;
    double designMisalignment = 0.0;
    // A double, so it is written as a real even though it holds a whole value.
    double toleranceClass = 12.0;
    double Ae = 0.0;
    double As = 0.0;
    double TG = 0.55;
    double Tact = 0.344;
    double Teff = 0.206;
    double fp = 0.0;
    double Fp = 0.0;
    double Falpha = 0.0;
    double Fbeta = 0.0;

    static GeometryInput empty() { return GeometryInput{}; }
    Json toJson() const;
    void write(JsonWriter& writer) const;
};

} // namespace spline
