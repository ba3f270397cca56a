#pragma once

#include "models/project/json_view.h"
#include "models/project/project_types/gear/fem/fem_input.h"
#include "models/project/project_types/gear/fem/fem_logs.h"
#include "models/project/project_types/gear/fem/fem_output.h"
#include "resources/utils/json.h"

#include <QString>

class JsonWriter;

namespace gear {

// One finite-element simulation of a gear pair. Status texts: "pending", "mesh generated",
// "ready for sim", "running", "completed", or whatever else the service sends.
class Fem {
public:
    QString name;
    bool isSelectedToRun = false;
    bool isSelectedToPlot = false; // client only, never written
    QString status = QStringLiteral("pending");
    FemInput input;
    FemOutput output;
    FemLogs logs; // client only, never written

    static Fem empty() { return Fem{}; }
    // A fresh "pending" entry with the source's name and settings and nothing else.
    static Fem clone(const Fem& source);
    // Throws DecodeError when "input" or "output" is not an object or a value is of the wrong kind.
    static Fem fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;
};

} // namespace gear
