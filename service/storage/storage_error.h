#pragma once

#include <stdexcept>

// A failed statement: a bug or a broken data file, answered with 500 and logged.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
