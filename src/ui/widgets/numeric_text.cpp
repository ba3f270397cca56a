/*
 * Parses and formats the texts of numeric fields. prefixLength measures the leading run of an
 * optional minus, ASCII digits and, for decimals, one point with more digits. The cut functions
 * keep that run, the read and positive checks accept only texts that are that run in full, and the
 * positive checks decide on the digits alone. Output goes through fixed, with a set number of
 * places, or shortest, which picks plain or exponent notation by magnitude.
 */
#include "widgets/numeric_text.h"

#include <charconv>
#include <cmath>

namespace NumericText {

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qsizetype skipDigits(const QString& text, qsizetype at) {
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

// Returns the length of the leading run that fits the form; "-12.5x" gives 5, "1.2.3" gives 3 with
// the point allowed and 1 without it.
qsizetype prefixLength(const QString& text, bool allowPoint) {
    qsizetype at = 0;
    if (at < text.size() && text[at] == QLatin1Char('-'))
        ++at;
    at = skipDigits(text, at);
    if (allowPoint && at < text.size() && text[at] == QLatin1Char('.'))
        at = skipDigits(text, at + 1);
    return at;
}

// A text of the filter's form is positive when it has no minus sign and some digit is not 0.
bool positiveDigits(const QString& text, bool allowPoint) {
    // The whole text must fit the form, and any minus rules the text out, so "-5" and "-0" are
    // both false; "0.00" is false and "000.1" true.
    if (text.isEmpty() || prefixLength(text, allowPoint) != text.size() || text.front() == QLatin1Char('-'))
        return false;
    for (const QChar c : text) {
        if (isDigit(c) && c != QLatin1Char('0'))
            return true;
    }
    return false;
}

} // namespace

QString cutToDecimal(const QString& text) {
    return text.left(prefixLength(text, true));
}

QString cutToInteger(const QString& text) {
    return text.left(prefixLength(text, false));
}

bool countsAsZero(const QString& text) {
    return text.isEmpty() || text == QLatin1String(".") || text == QLatin1String("-") ||
           text == QLatin1String("-.");
}

std::optional<double> readDecimal(const QString& text) {
    if (countsAsZero(text))
        return 0.0;
    // Texts with anything past the form, such as "1.2.3" or "1e5", give none here, before Qt's
    // parser could accept them.
    if (prefixLength(text, true) != text.size())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Digit strings that fail to parse or give a non-finite double give none.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> readInteger(const QString& text) {
    if (countsAsZero(text))
        return 0;
    if (prefixLength(text, false) != text.size())
        return std::nullopt;
    bool ok = false;
    // toLongLong reports failure for numbers outside the 64-bit range, such as a 20-digit text,
    // which gives none.
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

bool isPositiveDecimal(const QString& text) {
    return positiveDigits(text, true);
}

bool isPositiveInteger(const QString& text) {
    return positiveDigits(text, false);
}

QString fixed(double value, int decimalPlaces) {
    // A negative count of places is treated as 0.
    return QString::number(value, 'f', std::max(0, decimalPlaces));
}

QString shortest(double value) {
    if (!std::isfinite(value))
        return QString::number(value);
    // Plain notation for everyday magnitudes, exponent form for the very large and small.
    const double magnitude = std::fabs(value);
    // Plain covers zero and magnitudes from 1e-6 up to, but not including, 1e21; to_chars without
    // a precision still gives the shortest text that reads back as the same number.
    const bool plain = magnitude == 0.0 || (magnitude >= 1e-6 && magnitude < 1e21);
    char buffer[64];
    const auto result = plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                              : std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    // Whole numbers gain ".0" (16 becomes "16.0"); exponent forms such as "1e+25" are kept as they
    // are.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QLatin1String(".0");
    return text;
}

} // namespace NumericText
