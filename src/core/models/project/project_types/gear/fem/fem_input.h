#pragma once

#include "models/project/json_view.h"
#include "resources/utils/json.h"

#include <QString>

#include <optional>

class JsonWriter;

namespace gear {

// Mesh and solver settings of one gear simulation. Any field may be absent; reading applies no defaults.
struct FemInput {
    std::optional<QString> tSimulation1 = QStringLiteral("2D");
    std::optional<QString> tSimulation2 = QStringLiteral("Continous");
    std::optional<QString> tMesh = QStringLiteral("Basic");
    std::optional<QString> softwareOutput = QStringLiteral("Marc");
    std::optional<QString> elementType = QString(); // "" is written as null
    std::optional<double> tip = 0.0;
    std::optional<double> reductionRatio = 0.0;
    std::optional<double> flank = 0.0;
    std::optional<double> surfaceElem = 0.0;
    std::optional<double> root = 0.0;
    std::optional<double> minimunElem = 0.0;
    std::optional<double> bottom = 0.0;
    std::optional<double> nElem = 0.0;
    std::optional<double> biasFactor = 0.0;
    std::optional<double> nRows = 0.0;
    std::optional<double> nTeeth = 0.0;
    std::optional<double> increments = 0.0;

    static FemInput empty() { return FemInput{}; }
    // Throws DecodeError when a value is of the wrong kind.
    static FemInput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;
};

} // namespace gear
