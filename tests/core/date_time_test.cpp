/*
 * Checks DateTime's ISO 8601 parsing and printing: which forms are accepted and how they are
 * normalised, which texts are refused, and how local and UTC values convert.
 */
#include "resources/utils/date_time.h"

#include <gtest/gtest.h>

TEST(DateTimeTest, IsoTextRoundTrips) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case c : {
             // Fractions keep up to six digits and print at least three. A seventh digit rounds
             // and can carry into the next day. Offsets are converted to UTC and printed with Z,
             // and a text without a zone stays local.
             Case{"2024-03-05T07:08:09.123456", "2024-03-05T07:08:09.123456"},
             {"2024-03-05T07:08:09.123456Z", "2024-03-05T07:08:09.123456Z"},
             {"2024-03-05T07:08:09.120Z", "2024-03-05T07:08:09.120Z"},
             {"2024-03-05T07:08:09Z", "2024-03-05T07:08:09.000Z"},
             {"2000-01-01", "2000-01-01T00:00:00.000"},
             {"2024-03-05 07:08", "2024-03-05T07:08:00.000"},
             {"2024-03-05T07:08:09.1234567Z", "2024-03-05T07:08:09.123457Z"},
             {"2024-03-05T23:59:59.9999999Z", "2024-03-06T00:00:00.000Z"},
             {"2024-03-05T07:08:09.5+02:00", "2024-03-05T05:08:09.500Z"},
             {"2024-03-05T01:00:00-0130", "2024-03-05T02:30:00.000Z"},
             {"2024-02-29T12:00:00.000001Z", "2024-02-29T12:00:00.000001Z"},
             {"1969-12-31T23:59:59.999999Z", "1969-12-31T23:59:59.999999Z"},
         }) {
        SCOPED_TRACE(c.in);
        const auto parsed = DateTime::parse(QString::fromLatin1(c.in));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->toIso8601(), QString::fromLatin1(c.out));
        EXPECT_EQ(DateTime::parse(parsed->toIso8601()), parsed); // a second trip changes nothing
    }
}

TEST(DateTimeTest, RefusesWhatIsNoDate) {
    // Refuses a year alone, out-of-range months, days, hours, minutes and offsets, a 29 February
    // outside a leap year, and a Z after a date with no time.
    for (const char* text : {"", "2024", "2024-13-01", "2023-02-29", "2024-01-01T24:00:00", "2024-01-01T10:61",
                             "yesterday", "2024-01-01T10:00:00+25:00", "2024-01-01Z"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::parse(QString::fromLatin1(text)).has_value());
    }
}

TEST(DateTimeTest, LocalAndUtcDenoteTheSameInstantAfterConversion) {
    const DateTime utc = DateTime::fromFields(2024, 7, 1, 12, 0, 0, 42, true);
    const DateTime local = utc.toLocal();
    EXPECT_FALSE(local.isUtc());
    // Conversion changes only the zone flag and the printed fields; the instant stays the same.
    EXPECT_EQ(local.microsecondsSinceEpoch(), utc.microsecondsSinceEpoch());
    EXPECT_EQ(local.toUtc(), utc);
    EXPECT_TRUE(utc.isBefore(utc.addMicroseconds(1)));
    // Adding two days to 28 February 2024 passes the leap day and gives 1 March.
    EXPECT_EQ(DateTime::fromFields(2024, 2, 28, 10, 0, 0, 0, false).addDays(2).toIso8601(),
              QStringLiteral("2024-03-01T10:00:00.000"));
}
