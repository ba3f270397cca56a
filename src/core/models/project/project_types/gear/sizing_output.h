#pragma once

#include "models/project/json_view.h"
#include "models/project/result_data.h"
#include "resources/utils/json.h"

#include <QList>

class JsonWriter;

namespace gear {

// Sizing stage output of a gear pair; titles and units come from the service as they are.
struct SizingOutput {
    ResultData pinionSpecificSliding;
    ResultData gearSpecificSliding;
    ResultData loadDistribution;
    ResultData pinionRootBendingStress;
    ResultData gearRootBendingStress;
    ResultData contactStress;
    ResultData stiffness;

    static SizingOutput empty() { return SizingOutput{}; }
    // Throws DecodeError when "plotData" is missing or a series cannot be read.
    static SizingOutput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;

    bool isEmpty() const { return pinionSpecificSliding.isEmpty(); }
    void clearOutput() { *this = SizingOutput{}; }

    QList<ResultData> getAllResultData() const;
    QList<ResultData> getSpecificSliding() const;
    QList<ResultData> getBendingStress() const;
    QList<ResultData> getLCS() const;
};

} // namespace gear
