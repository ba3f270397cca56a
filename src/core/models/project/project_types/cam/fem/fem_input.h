#pragma once

#include "models/project/json_view.h"
#include "resources/utils/json.h"

#include <QString>

#include <vector>

class JsonWriter;

namespace cam {

// Finite-element settings of a cam project, with nested simulations of the same shape.
struct FemInput {
    QString id;
    QString code;
    QString name = QStringLiteral("User defined");
    QString userId;
    bool isPublic = false; // "public"
    QString t_simulation1 = QStringLiteral("2D");
    QString t_simulation2 = QStringLiteral("Continous");
    QString t_mesh = QStringLiteral("Basic");
    QString software_output = QStringLiteral("Marc");
    QString element_type;
    double tip = 0.0;
    double reduction_ratio = 0.0;
    double flank = 0.0;
    double surface_elem = 0.0;
    double root = 0.0;
    double minimun_elem = 0.0;
    double bottom = 0.0;
    double n_elem = 0.0;
    double bias_factor = 0.0;
    double n_rows = 0.0;
    double n_teeth = 0.0;
    double increments = 0.0;
    QString simulationField;
    bool isChecked = false;
    bool viewResults = false;
    bool runResults = false;
    std::vector<FemInput> simulations;

    static FemInput empty() { return FemInput{}; }
    // Throws DecodeError when a required text or flag is missing or a value is of the wrong kind.
    // "simulations" is read only when it is a list, and only its objects.
    static FemInput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;
};

} // namespace cam
