/*
 * Stores each DateTime as a microsecond count of its calendar fields read as if UTC, plus a UTC
 * flag, and derives every field from that count by floored day splitting. Parsing folds any offset
 * into UTC. Local values reach a real instant only through Qt's view of the system zone, queried
 * per instant. Arithmetic shifts the count directly, and comparison by instant goes through
 * microsecondsSinceEpoch.
 */
#include "resources/utils/date_time.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <chrono>

namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;

using Days = std::chrono::sys_days;

std::int64_t daysFromCivil(int year, int month, int day) {
    const auto ymd = std::chrono::year{year} / std::chrono::month{unsigned(month)} / std::chrono::day{unsigned(day)};
    return Days(ymd).time_since_epoch().count();
}

// Division truncates toward zero, so a negative remainder steps one day back: micros = -1 lands on
// the day before the epoch, not on the epoch day.
std::chrono::year_month_day civilFromMicros(std::int64_t micros) {
    std::int64_t days = micros / kMicrosPerDay;
    if (micros % kMicrosPerDay < 0) --days;
    return std::chrono::year_month_day{Days{std::chrono::days{days}}};
}

// Pairs with civilFromMicros: -1 gives 86,399,999,999, which reads as 23:59:59.999999.
std::int64_t microsOfDay(std::int64_t micros) {
    const std::int64_t rest = micros % kMicrosPerDay;
    return rest < 0 ? rest + kMicrosPerDay : rest;
}

// Offset of local time from UTC at the given UTC instant, in seconds.
std::int64_t localOffsetAtUtc(std::int64_t utcMicros) {
    // Qt takes milliseconds, so the sub-millisecond part is dropped before the zone lookup.
    const auto utc = QDateTime::fromMSecsSinceEpoch(utcMicros / 1000, QTimeZone::utc());
    return utc.toLocalTime().offsetFromUtc();
}

} // namespace

DateTime DateTime::fromFields(int year, int month, int day, int hour, int minute, int second, int microsecond,
                              bool utc) {
    // Callers must pass valid fields; parse checks them before it calls here. Out-of-range times
    // spill into neighbouring days.
    const std::int64_t micros = daysFromCivil(year, month, day) * kMicrosPerDay +
                                ((hour * 60LL + minute) * 60LL + second) * kMicrosPerSecond + microsecond;
    return DateTime(micros, utc);
}

std::optional<DateTime> DateTime::parse(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d\d)-(\d\d)(?:[T ](\d\d)(?::(\d\d)(?::(\d\d)(?:[.,](\d{1,9}))?)?)?(?:(Z|z)|([+-])(\d\d)(?::?(\d\d))?)?)?$)"));
    const auto match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(3).toInt();
    const int hour = match.captured(4).isEmpty() ? 0 : match.captured(4).toInt();
    const int minute = match.captured(5).isEmpty() ? 0 : match.captured(5).toInt();
    const int second = match.captured(6).isEmpty() ? 0 : match.captured(6).toInt();
    const auto ymd = std::chrono::year{year} / std::chrono::month{unsigned(month)} / std::chrono::day{unsigned(day)};
    // 24:00 and leap seconds are refused rather than silently moved to another day.
    if (!ymd.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;

    std::int64_t fraction = 0;
    if (const QString digits = match.captured(7); !digits.isEmpty()) {
        // Digits beyond the sixth are rounded to the nearest microsecond.
        const QString padded = (digits + QStringLiteral("000000000")).left(9);
        // For example, ".1234567" pads to 123456700, and (123456700 + 500) / 1000 gives 123457
        // microseconds. Nine nines round up to a whole second, which the count absorbs.
        fraction = (padded.toLongLong() + 500) / 1000;
    }
    const bool zulu = !match.captured(8).isEmpty();
    const bool hasOffset = !match.captured(9).isEmpty();
    // A value with Z or an offset is marked UTC; one with neither stays local wall-clock time.
    DateTime value = fromFields(year, month, day, hour, minute, second, 0, zulu || hasOffset);
    value.m_fieldMicros += fraction;
    if (hasOffset) {
        const int offHours = match.captured(10).toInt();
        const int offMinutes = match.captured(11).isEmpty() ? 0 : match.captured(11).toInt();
        if (offHours > 23 || offMinutes > 59) return std::nullopt;
        const std::int64_t offset = (offHours * 60LL + offMinutes) * 60LL * kMicrosPerSecond;
        // A positive offset lies ahead of UTC, so it is subtracted: 10:30+02:00 becomes 08:30Z,
        // and 10:30-05:30 becomes 16:00Z.
        value.m_fieldMicros += match.captured(9) == QLatin1String("+") ? -offset : offset;
    }
    return value;
}

DateTime DateTime::nowUtc() {
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    return DateTime(now.time_since_epoch().count(), true);
}

DateTime DateTime::nowLocal() { return nowUtc().toLocal(); }

int DateTime::year() const { return int(civilFromMicros(m_fieldMicros).year()); }
int DateTime::month() const { return int(unsigned(civilFromMicros(m_fieldMicros).month())); }
int DateTime::day() const { return int(unsigned(civilFromMicros(m_fieldMicros).day())); }
// All time-of-day fields come from the floored time of day, so negative counts still give fields
// in their normal ranges.
int DateTime::hour() const { return int(microsOfDay(m_fieldMicros) / (3600 * kMicrosPerSecond)); }
int DateTime::minute() const { return int(microsOfDay(m_fieldMicros) / (60 * kMicrosPerSecond) % 60); }
int DateTime::second() const { return int(microsOfDay(m_fieldMicros) / kMicrosPerSecond % 60); }
int DateTime::microsecond() const { return int(microsOfDay(m_fieldMicros) % kMicrosPerSecond); }

QString DateTime::toIso8601() const {
    const int micros = microsecond();
    // For example, 123457 microseconds writes ".123" followed by "457", while 123000 writes only
    // ".123".
    QString text = QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%03d", year(), month(), day(), hour(), minute(),
                                     second(), micros / 1000);
    if (micros % 1000 != 0) text += QString::asprintf("%03d", micros % 1000);
    if (m_utc) text += QLatin1Char('Z');
    return text;
}

DateTime DateTime::addMicroseconds(std::int64_t delta) const { return DateTime(m_fieldMicros + delta, m_utc); }

DateTime DateTime::addDays(int days) const {
    // For UTC, whole days are exact elapsed time. For local values, the elapsed time across a
    // daylight-saving change differs from 24 hours per day by the size of the shift.
    if (m_utc) return DateTime(m_fieldMicros + days * kMicrosPerDay, true);
    // Local days keep the wall-clock time across daylight-saving changes.
    return DateTime(m_fieldMicros + days * kMicrosPerDay, false);
}

std::int64_t DateTime::microsecondsSinceEpoch() const {
    if (m_utc) return m_fieldMicros;
    // Guess with the offset at the wall-clock value, then correct once around transitions.
    std::int64_t guess = m_fieldMicros - localOffsetAtUtc(m_fieldMicros) * kMicrosPerSecond;
    // The second lookup uses the offset in force at the first guess, which differs from the
    // wall-clock lookup only near a transition.
    return m_fieldMicros - localOffsetAtUtc(guess) * kMicrosPerSecond;
}

DateTime DateTime::toUtc() const { return DateTime(microsecondsSinceEpoch(), true); }

DateTime DateTime::toLocal() const {
    // Local values come back unchanged. A UTC value gains the offset in force at its instant, e.g.
    // 3,600,000,000 microseconds where local time is one hour ahead.
    if (!m_utc) return *this;
    return DateTime(m_fieldMicros + localOffsetAtUtc(m_fieldMicros) * kMicrosPerSecond, false);
}

bool DateTime::isBefore(const DateTime& other) const {
    // Compares instants, so a UTC value and a local value for the same moment are neither before
    // the other. By contrast, == compares stored fields and flags and calls them unequal.
    return microsecondsSinceEpoch() < other.microsecondsSinceEpoch();
}
