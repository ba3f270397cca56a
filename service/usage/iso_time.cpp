/*
 * Formats system_clock instants as UTC ISO 8601 texts with a three- or six-digit fraction, and
 * checks that a text is a real calendar date and time of day.
 */
#include "usage/iso_time.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

namespace iso_time {
namespace {
QString withFraction(Instant instant, int digits) {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<microseconds>(instant.time_since_epoch());
    // floor keeps the fraction non-negative for instants before the epoch.
    const auto wholeSeconds = floor<seconds>(sinceEpoch);
    qint64 fraction = (sinceEpoch - wholeSeconds).count();
    // Drops the lowest digits: 123456 µs at 3 digits loses three, giving "123"; 5000 µs gives 5,
    // padded to "005".
    for (int i = digits; i < 6; ++i)
        fraction /= 10;
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(wholeSeconds.count(), Qt::UTC);
    return utc.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.")) +
           QString::number(fraction).rightJustified(digits, '0') + 'Z';
}
} // namespace

QString millis(Instant instant) {
    return withFraction(instant, 3);
}

QString micros(Instant instant) {
    return withFraction(instant, 6);
}

bool isDateTime(const QString& text) {
    static const QRegularExpression shape(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::(\d{2})(?:\.\d{1,9})?)?(?:Z|[+-](\d{2}):?(\d{2}))?$)"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return false;
    const auto number = [&match](int group) { return match.captured(group).toInt(); };
    // The regex only checks digit counts; these range checks reject 2024-02-30 or 24:00, and a
    // missing seconds group reads as 0.
    const bool zoneOk = !match.hasCaptured(7) || (number(7) <= 23 && number(8) <= 59);
    return zoneOk && QDate(number(1), number(2), number(3)).isValid() &&
           QTime(number(4), number(5), number(6)).isValid();
}
} // namespace iso_time
