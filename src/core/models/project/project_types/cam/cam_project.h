#pragma once

#include "models/project/project.h"
#include "models/project/project_types/cam/fem/fem_input.h"
#include "models/project/project_types/cam/fem/fem_output.h"
#include "models/project/project_types/cam/kinematic_input.h"
#include "models/project/project_types/cam/kinematic_output.h"
#include "models/project/project_types/cam/load_input.h"
#include "models/project/project_types/cam/load_output.h"
#include "models/project/project_types/cam/sizing_input.h"
#include "models/project/project_types/cam/sizing_output.h"

// A cam-follower mechanism: stages "kinematic", "sizing", "load" and "fem", computed in that order.
class CamProject final : public Project {
public:
    cam::KinematicInput kinematicInput;
    cam::KinematicOutput kinematicOutput;
    cam::SizingInput sizingInput;
    cam::SizingOutput sizingOutput;
    cam::LoadInput loadInput;
    cam::LoadOutput loadOutput;
    cam::FemInput femInput;
    cam::FemOutput femOutput;

    static CamProject empty(const QString& userId);
    // Drops the first "beta-" of the type. Throws DecodeError with the reason when the project cannot
    // be read.
    static CamProject fromJson(const JsonView& json);
    void write(JsonWriter& writer) const override;

    bool hasOutput(const QString& stage) const override;
    QList<ResultData> getAllResultData() const override;
    // The stage's series once it has output, otherwise none.
    QList<ResultData> getAvailableResultData(const QString& stage) const;
};
