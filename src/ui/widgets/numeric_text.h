#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Reading and writing the texts of the numeric fields. The fields accept only a leading
// minus sign, digits and (for decimals) one point; texts made of those marks alone count as 0.
namespace NumericText {

// The longest prefix of the text matching "-?\d*\.?\d*" (ASCII digits only).
QString cutToDecimal(const QString& text);
// The longest prefix of the text matching "-?\d*".
QString cutToInteger(const QString& text);

// "", ".", "-" and "-.": texts the filters let through that hold no number.
bool countsAsZero(const QString& text);

// The number in a filtered text; 0 for texts that count as zero; none when the text is not of
// the filter's form or its number does not fit the type.
std::optional<double> readDecimal(const QString& text);
std::optional<std::int64_t> readInteger(const QString& text);

// True for a text of the decimal form whose number is greater than 0, decided on the digits
// alone so that no length of text can overflow the answer.
bool isPositiveDecimal(const QString& text);
bool isPositiveInteger(const QString& text);

// Exactly `decimalPlaces` digits after the point ("2.500").
QString fixed(double value, int decimalPlaces);
// The shortest text that reads back as the same number, with at least one decimal ("16.0").
QString shortest(double value);

} // namespace NumericText
