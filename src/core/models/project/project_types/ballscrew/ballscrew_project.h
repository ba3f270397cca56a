/*
 * Declares the ball screw project. It holds one input and output pair for each stage plus the
 * model parameters, all as public fields that fromJson fills and write serializes, and it
 * overrides the Project queries for stage output and result series.
 */
#pragma once

#include "models/project/project.h"
#include "models/project/project_types/ballscrew/geometry_input.h"
#include "models/project/project_types/ballscrew/geometry_output.h"
#include "models/project/project_types/ballscrew/load_bc_input.h"
#include "models/project/project_types/ballscrew/load_bc_output.h"
#include "models/project/project_types/ballscrew/modelparameters_input.h"

// A ball screw: stages "geometry" and "loadbc".
class BallscrewProject final : public Project {
public:
    ballscrew::GeometryInput geometryInput;
    ballscrew::GeometryOutput geometryOutput;
    ballscrew::LoadBcInput loadBcInput;
    ballscrew::LoadBcOutput loadBcOutput;
    ballscrew::ModelparametersInput modelparametersInput; // not encoded

    static BallscrewProject empty(const QString& userId);
    // Throws DecodeError with the reason when the project cannot be read.
    static BallscrewProject fromJson(const JsonView& json);
    void write(JsonWriter& writer) const override;

    bool hasOutput(const QString& stage) const override;
    // Returns only the geometry stage's single series.
    QList<ResultData> getAllResultData() const override { return {geometryOutput.test_2d}; }
};
