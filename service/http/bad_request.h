#pragma once

#include <stdexcept>

// Thrown while reading a request body that does not have the expected shape; answered with 400.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};
