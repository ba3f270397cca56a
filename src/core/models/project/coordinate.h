#pragma once

// One point of a result series.
struct Coordinate {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Coordinate&) const = default;
};
