#pragma once

#include "models/project/project.h"
#include "models/project/project_types/spline/geometry_input.h"
#include "models/project/project_types/spline/geometry_output.h"
#include "models/project/project_types/spline/sizing_input.h"
#include "models/project/project_types/spline/sizing_output.h"

// A spline coupling. It exists as data only: no screen, no stage run, and no decoding (the project
// factory reads "spline_coupling" as a cam project). Its encoding holds only "id", "title" and "type".
class SplineCouplingProject final : public Project {
public:
    spline::GeometryInput geometryInput;
    spline::GeometryOutput geometryOutput;
    spline::SizingInput sizingInput;
    spline::SizingOutput sizingOutput;

    static SplineCouplingProject empty(const QString& userId);
    void write(JsonWriter& writer) const override;

    bool hasOutput(const QString&) const override { return false; }
    QList<ResultData> getAllResultData() const override;
};
