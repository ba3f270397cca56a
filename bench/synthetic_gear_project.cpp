/*
 * Builds a gear project whose result fields are filled with generated series and returns it as
 * JSON text. syntheticSeries makes one series of pointsPerSeries points from sines and cosines
 * rounded to four decimals. A seed counter rises through the geometry series, the sizing series
 * and the series of each simulation, so no two series carry the same values.
 */
#include "synthetic_gear_project.h"

#include "models/project/project_types/gear/gear_project.h"

#include <cmath>

namespace {

// Number of simulations appended to the project.
constexpr int kSimulations = 4;

// Values as the service sends them: four decimals, some axes counted in whole steps.
double rounded(double value) {
    // Four decimals: 1.23456789 becomes 1.2346.
    return std::round(value * 1e4) / 1e4;
}

ResultData syntheticSeries(const char* id, int seed, bool wholeSteps, int points) {
    ResultData series = ResultData::empty(QString::fromLatin1(id));
    series.title = QStringLiteral("Series ") + QString::number(seed);
    series.xTitle = QStringLiteral("Angle");
    series.yTitle = QStringLiteral("Value");
    series.xMeasure = QStringLiteral("deg");
    series.yMeasure = QStringLiteral("mm");
    for (int i = 0; i < points; ++i) {
        // With whole steps x is the index itself; otherwise x = i · 0.0257 − 60, so i = 1000 gives
        // −34.3.
        const double x = wholeSteps ? double(i) : rounded(i * 0.0257 - 60.0);
        // |y| never exceeds 40 + 7.5 = 47.5.
        const double y = rounded(40.0 * std::sin(i * 0.0031 + seed) + 7.5 * std::cos(i * 0.017 * seed));
        series.appendPoint(x, y, wholeSteps, false);
    }
    return series;
}

} // namespace

std::string syntheticGearProject(int pointsPerSeries) {
    GearProject project = GearProject::empty(QStringLiteral("bench-user"));
    project.id = QStringLiteral("6650f1c2a9e4b1d2c3e4f5a6");
    project.title = QStringLiteral("Synthetic gear pair");
    project.geometryInput.z_1 = 17;
    project.geometryInput.z_2 = 35;
    project.geometryInput.m_n = 3.0;
    // Geometry series get seeds 1–14, sizing 15–21, simulations from 22 on.
    int seed = 1;
    gear::GeometryOutput& geometry = project.geometryOutput;
    for (ResultData* series :
         {&geometry.pinionTooth2d, &geometry.pinionHalfTooth2d, &geometry.pinionFull2d, &geometry.gearTooth2d,
          &geometry.gearHalfTooth2d, &geometry.gearFull2d, &geometry.pinionDiamBase,
          &geometry.pinionDiamPitch, &geometry.pinionDiamTip, &geometry.pinionDiamRoot,
          &geometry.gearDiamBase, &geometry.gearDiamPitch, &geometry.gearDiamTip, &geometry.gearDiamRoot}) {
        *series = syntheticSeries("geometry", seed++, false, pointsPerSeries);
    }
    gear::SizingOutput& sizing = project.sizingOutput;
    for (ResultData* series : {&sizing.pinionSpecificSliding, &sizing.gearSpecificSliding,
                               &sizing.loadDistribution, &sizing.pinionRootBendingStress,
                               &sizing.gearRootBendingStress, &sizing.contactStress, &sizing.stiffness}) {
        *series = syntheticSeries("sizing", seed++, false, pointsPerSeries);
    }
    for (int i = 0; i < kSimulations; ++i) {
        gear::Fem fem = gear::Fem::empty();
        fem.name = QStringLiteral("simulation ") + QString::number(i);
        fem.status = QStringLiteral("completed");
        // One series per entry of chipDefs, assigned through the pointer to member.
        for (const auto& [key, series] : gear::FemOutput::chipDefs()) {
            fem.output.*series = syntheticSeries("fem", seed++, true, pointsPerSeries);
        }
        project.femList.append(fem);
    }
    return project.toJsonText();
}

