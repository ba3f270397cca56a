#pragma once

#include <QString>

#include <optional>

// The validators shared by the stage forms of every module. Each takes the field's text (none
// when the field has no text at all) and returns the message to show under the field, or none.

// "Can't be empty." when there is no text; "Must be > 0." unless the text is a decimal number
// greater than 0 (the texts ".", "-" and "-." read as 0).
std::optional<QString> validatePositiveNumber(const std::optional<QString>& text);

// "Can't be empty." when there is no text; "Must be > 0." unless the text is an integer greater
// than 0 (a lone "-" reads as 0).
std::optional<QString> validatePositiveInteger(const std::optional<QString>& text);

// "Can't be empty." when there is no text.
std::optional<QString> validateNotEmpty(const std::optional<QString>& text);
