/*
 * Turns a usage row into the JSON object GET /serverlog sends, with each field under a key of the
 * same name.
 */
#include "usage/usage_row.h"

Json UsageRow::toJson() const {
    return Json{{"id", toStd(id)},
                {"userId", toStd(userId)},
                {"module", toStd(module)},
                {"stage", toStd(stage)},
                {"dateLaunchedUtc", toStd(dateLaunchedUtc)},
                {"clientButtonPressedAt", toStd(clientButtonPressedAt)},
                {"apiReceivedAt", toStd(apiReceivedAt)},
                {"apiCalledMatlabAt", toStd(apiCalledMatlabAt)},
                {"matlabStartedCalcAt", toStd(matlabStartedCalcAt)},
                {"matlabFinishedCalcAt", toStd(matlabFinishedCalcAt)},
                {"apiReceivedMatlabResponseAt", toStd(apiReceivedMatlabResponseAt)},
                {"apiRespondedToClientAt", toStd(apiRespondedToClientAt)}};
}
