/*
 * Each validator first treats an absent or empty text as blank and returns the empty message. The
 * numeric ones then ask NumericText whether the text is a positive decimal or a positive integer.
 * A validator returns no message only when every check passes.
 */
#include "widgets/validators.h"

#include "widgets/numeric_text.h"

namespace {

bool isBlank(const std::optional<QString>& text) {
    return !text || text->isEmpty();
}

QString emptyMessage() {
    return QStringLiteral("Can't be empty.");
}

QString notPositiveMessage() {
    return QStringLiteral("Must be > 0.");
}

} // namespace

std::optional<QString> validatePositiveNumber(const std::optional<QString>& text) {
    if (isBlank(text))
        return emptyMessage();
    if (!NumericText::isPositiveDecimal(*text))
        return notPositiveMessage();
    return std::nullopt;
}

std::optional<QString> validatePositiveInteger(const std::optional<QString>& text) {
    if (isBlank(text))
        return emptyMessage();
    if (!NumericText::isPositiveInteger(*text))
        return notPositiveMessage();
    return std::nullopt;
}

std::optional<QString> validateNotEmpty(const std::optional<QString>& text) {
    if (isBlank(text))
        return emptyMessage();
    return std::nullopt;
}
