#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// A calendar date and time with microsecond precision, either in UTC or as local
// wall-clock time (no zone). Reads and writes ISO 8601 without losing any digit.
class DateTime {
public:
    DateTime() = default;

    static DateTime fromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                               int microsecond = 0, bool utc = false);
    // Accepts "YYYY-MM-DD", optionally followed by "T" or a blank and a time "HH[:MM[:SS[.fraction]]]",
    // and then "Z" or an offset "+HH[:MM]". Offsets are turned into UTC. Empty on anything else.
    static std::optional<DateTime> parse(const QString& text);
    static DateTime nowLocal();
    static DateTime nowUtc();

    // "YYYY-MM-DDTHH:MM:SS.mmm", then three more digits when the microseconds are not zero, then "Z" for UTC.
    QString toIso8601() const;

    bool isUtc() const { return m_utc; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int microsecond() const;

    DateTime addMicroseconds(std::int64_t delta) const;
    DateTime addDays(int days) const;
    DateTime toUtc() const;
    DateTime toLocal() const;
    // Microseconds since 1970-01-01T00:00:00Z of the instant this value denotes.
    std::int64_t microsecondsSinceEpoch() const;
    bool isBefore(const DateTime& other) const;

    bool operator==(const DateTime& other) const = default;

private:
    DateTime(std::int64_t fieldMicros, bool utc) : m_fieldMicros(fieldMicros), m_utc(utc) {}
    // The fields counted as if they were UTC: exact for UTC values, wall-clock for local ones.
    std::int64_t m_fieldMicros = 0;
    bool m_utc = false;
};
