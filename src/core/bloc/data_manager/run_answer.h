#pragma once

#include "resources/utils/json.h"

#include <QString>

#include <memory>

class Project;

// What a stage run's answer object means for the session; decided off the interface thread.
struct RunAnswer {
    enum class Kind { processed, inputErrors, unexpected, withoutOutput };
    Kind kind = Kind::unexpected;
    std::shared_ptr<Project> project; // for processed
    QString errors;                   // for inputErrors: the texts, one per line

    static RunAnswer read(Json answer, const QString& stage);
};
