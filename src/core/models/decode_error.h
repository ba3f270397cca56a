#pragma once

#include <stdexcept>
#include <string>

// Raised when a service answer or a file cannot be read into a record; the text says why.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
