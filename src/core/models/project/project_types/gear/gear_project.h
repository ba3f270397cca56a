#pragma once

#include "models/project/project.h"
#include "models/project/project_types/gear/fem/fem.h"
#include "models/project/project_types/gear/geometry_input.h"
#include "models/project/project_types/gear/geometry_output.h"
#include "models/project/project_types/gear/sizing_input.h"
#include "models/project/project_types/gear/sizing_output.h"

// A gear pair: stages "geometry", "sizing" and the list of simulations "femList".
class GearProject final : public Project {
public:
    // Which group of stages the user has open; exactly one is set once a drawer section was opened.
    bool isGeomtry = true;
    bool isSizing = false;
    bool isFem = false;
    gear::GeometryInput geometryInput;
    gear::GeometryOutput geometryOutput;
    gear::SizingInput sizingInput;
    gear::SizingOutput sizingOutput;
    QList<gear::Fem> femList; // the last entry is the one the mesh settings form edits

    static GearProject empty(const QString& userId);
    // Throws DecodeError with the reason when the project cannot be read.
    static GearProject fromJson(const JsonView& json);
    void write(JsonWriter& writer) const override;

    bool hasOutput(const QString& stage) const override;
    QList<ResultData> getAllResultData() const override;
    bool AreSelectedToPlot() const;
    void deSelect();
};
