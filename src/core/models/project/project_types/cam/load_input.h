#pragma once

#include "models/project/json_view.h"
#include "resources/utils/json.h"

#include <QString>

class JsonWriter;

namespace cam {

// Loads, spring and materials for the load stage. The force lists are kept as the JSON lists they are.
struct LoadInput {
    double m = 0.0;                                         // mass of accelerated elements, kg
    double N = 0.0;                                         // rotational speed, rpm
    double k = 0.0;                                         // spring rate, N/mm
    double kx0 = 0.0;                                       // spring preload at cam zero, mm
    QString momentDirection = QStringLiteral("horizontal"); // "horizontal" or "vertical"
    double l = 0.0;                                         // contact width, mm
    QString mat1 = QStringLiteral("User defined");          // material of the cam
    QString mat2 = QStringLiteral("User defined");          // material of the follower
    double E1 = 210.0;                                      // Young modulus, GPa
    double E2 = 210.0;
    Json extForces = Json::array(); // N, one per force row
    Json begins = Json::array();    // degrees
    Json ends = Json::array();      // degrees

    static LoadInput empty() { return LoadInput{}; }
    // Throws DecodeError when a required key is missing or of another kind. A force list given as a
    // single integer reads as a list of that one value.
    static LoadInput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;
    bool isEmpty() const { return m == 0.0; }
};

} // namespace cam
