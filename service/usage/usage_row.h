#pragma once

#include "json.h"

#include <QString>

// One stage run in the usage log. The instants are ISO 8601 texts; the service writes its own in
// UTC with microseconds.
struct UsageRow {
    QString id;
    QString userId;
    QString module;
    QString stage;
    QString dateLaunchedUtc;
    QString clientButtonPressedAt;
    QString apiReceivedAt;
    QString apiCalledMatlabAt;
    QString matlabStartedCalcAt;
    QString matlabFinishedCalcAt;
    QString apiReceivedMatlabResponseAt;
    QString apiRespondedToClientAt;

    Json toJson() const;
};
