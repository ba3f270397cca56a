#pragma once

#include <string>

// A gear project as the service returns it after every stage: 14 geometry series, 7 sizing series and
// 4 simulations with their series, each of `pointsPerSeries` points. About 10 MB at 15 500 points.
std::string syntheticGearProject(int pointsPerSeries);
