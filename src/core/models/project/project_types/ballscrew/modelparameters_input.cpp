/*
 * Builds a JSON object of the model parameters, writing each absent value as null.
 */
#include "models/project/project_types/ballscrew/modelparameters_input.h"

namespace ballscrew {

Json ModelparametersInput::toJson() const {
    return Json{{"d0", numCPUs ? Json(*numCPUs) : Json(nullptr)},
                {"dpw", lanzar ? Json(*lanzar) : Json(nullptr)},
                {"ph", meshSize ? Json(*meshSize) : Json(nullptr)}};
}

} // namespace ballscrew
