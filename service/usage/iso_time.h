#pragma once

#include <QString>
#include <chrono>

// The service's own instants as ISO 8601 UTC texts with "Z".
namespace iso_time {
using Instant = std::chrono::system_clock::time_point;

QString millis(Instant instant); // 2024-05-06T07:08:09.123Z
QString micros(Instant instant); // 2024-05-06T07:08:09.123456Z

// A calendar date with a time of day, optional fraction and optional zone ("Z" or +hh:mm).
bool isDateTime(const QString& text);
} // namespace iso_time
