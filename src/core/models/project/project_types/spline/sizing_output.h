#pragma once

#include "models/project/project_types/cam/sizing_output.h"

namespace spline {

// A spline coupling's sizing output has the layout of the cam sizing output.
using SizingOutput = cam::SizingOutput;

} // namespace spline
