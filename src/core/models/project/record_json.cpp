/*
 * Decodes JSON records field by field and writes them back. RecordReader wraps one object together
 * with a record name. Each accessor finds a key, checks its kind, and throws DecodeError naming
 * the record, the key and the problem, rather than returning a wrong value. The plain accessors
 * need the key present; the Or and optional ones treat a missing key and null alike as absent. The
 * put helpers write a key and then its value, with null for an empty optional; the last functions
 * read stage entries and plot series on top of the reader.
 */
#include "models/project/record_json.h"

#include <cmath>

namespace {

// Names a value's kind for error messages. Every kind not listed, including the integer kinds,
// reads as "a number".
const char* kindName(const JsonView& value) {
    switch (value.kind()) {
    case JsonView::Kind::null:
        return "null";
    case JsonView::Kind::object:
        return "an object";
    case JsonView::Kind::list:
        return "a list";
    case JsonView::Kind::text:
        return "text";
    case JsonView::Kind::boolean:
        return "a boolean";
    default:
        return "a number";
    }
}

// The one test that makes a missing key and a null value equivalent for every optional and Or
// accessor.
bool absentOrNull(const std::optional<JsonView>& value) {
    return !value || value->isNull();
}

// For example, text where a number is expected gives "is text, not a number".
std::string is(const JsonView& value, const char* expected) {
    return std::string("is ") + kindName(value) + ", not " + expected;
}

QString keyText(std::string_view key) {
    return QString::fromUtf8(key.data(), qsizetype(key.size()));
}

} // namespace

// Rejects a non-object at once, so every accessor may assume an object. For example, a list gives
// "gear sizing input: expected an object, found a list".
RecordReader::RecordReader(const JsonView& json, const char* record) : m_json(json), m_record(record) {
    if (!json.isObject())
        throw DecodeError(std::string(record) + ": expected an object, found " + kindName(json));
}

// Always throws. The message reads record, quoted key, problem, for example gear sizing input:
// "n_1" is missing. Callers rely on it never returning.
void RecordReader::fail(std::string_view key, std::string_view problem) const {
    throw DecodeError(std::string(m_record) + ": \"" + std::string(key) + "\" " + std::string(problem));
}

std::optional<JsonView> RecordReader::find(std::string_view key) const {
    return m_json.find(key);
}

// fail throws, so the dereference is reached only when the key is present.
JsonView RecordReader::require(std::string_view key) const {
    const auto value = find(key);
    if (!value)
        fail(key, "is missing");
    return *value;
}

QString RecordReader::text(std::string_view key) const {
    const JsonView value = require(key);
    if (!value.isText())
        fail(key, is(value, "text"));
    return qText(value);
}

// A present value of the wrong kind still throws; only a missing key or null gives the fallback.
QString RecordReader::textOr(std::string_view key, const QString& fallback) const {
    return optionalText(key).value_or(fallback);
}

std::optional<QString> RecordReader::optionalText(std::string_view key) const {
    const auto value = find(key);
    if (absentOrNull(value))
        return std::nullopt;
    if (!value->isText())
        fail(key, is(*value, "text"));
    return qText(*value);
}

double RecordReader::number(std::string_view key) const {
    const JsonView value = require(key);
    if (!value.isNumber())
        fail(key, is(value, "a number"));
    return value.number();
}

double RecordReader::numberOr(std::string_view key, double fallback) const {
    return optionalNumber(key).value_or(fallback);
}

std::optional<double> RecordReader::optionalNumber(std::string_view key) const {
    const auto value = find(key);
    if (absentOrNull(value))
        return std::nullopt;
    if (!value->isNumber())
        fail(key, is(*value, "a number"));
    return value->number();
}

// Turns any JSON number into an int64 by rounding toward zero, so 2.9 gives 2 and -2.9 gives -2.
// The caller must already have checked that the value is a number.
std::int64_t RecordReader::truncate(std::string_view key, const JsonView& number) const {
    if (number.kind() == JsonView::Kind::integer)
        return number.integer();
    // Unsigned values above INT64_MAX, such as 2^63, are rejected instead of wrapping to a
    // negative value.
    if (number.kind() == JsonView::Kind::unsignedInteger) {
        const std::uint64_t value = number.unsignedInteger();
        if (value > std::uint64_t(INT64_MAX))
            fail(key, "is too large");
        return std::int64_t(value);
    }
    const double whole = std::trunc(number.number());
    // 2^63 is exact as a double; anything at or beyond it does not fit.
    if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0))
        fail(key, "is too large");
    return std::int64_t(whole);
}

std::int64_t RecordReader::integer(std::string_view key) const {
    const JsonView value = require(key);
    if (!value.isNumber())
        fail(key, is(value, "a number"));
    return truncate(key, value);
}

std::optional<std::int64_t> RecordReader::optionalInteger(std::string_view key) const {
    const auto value = find(key);
    if (absentOrNull(value))
        return std::nullopt;
    if (!value->isNumber())
        fail(key, is(*value, "a number"));
    return truncate(key, *value);
}

bool RecordReader::flag(std::string_view key) const {
    const JsonView value = require(key);
    if (!value.isBoolean())
        fail(key, is(value, "a boolean"));
    return value.boolean();
}

bool RecordReader::flagOr(std::string_view key, bool fallback) const {
    const auto value = find(key);
    if (absentOrNull(value))
        return fallback;
    if (!value->isBoolean())
        fail(key, is(*value, "a boolean"));
    return value->boolean();
}

// The value must be text first, so a number fails with the kind message rather than the date
// message.
DateTime RecordReader::date(std::string_view key) const {
    const QString value = text(key);
    const auto parsed = DateTime::parse(value);
    if (!parsed)
        fail(key, "is not an ISO 8601 date: " + value.toStdString());
    // An offset can carry the instant past year 0000 or 9999, where the written form no longer reads back.
    if (!DateTime::parse(parsed->toIso8601()))
        fail(key, "is out of range once in UTC: " + value.toStdString());
    return *parsed;
}

// Returns the view itself, ready to wrap in a further RecordReader, as the output decoders do with
// "plotData".
JsonView RecordReader::object(std::string_view key) const {
    const JsonView value = require(key);
    if (!value.isObject())
        fail(key, is(value, "an object"));
    return value;
}

Json RecordReader::list(std::string_view key) const {
    const JsonView value = require(key);
    if (!value.isList())
        fail(key, is(value, "a list"));
    return value.toJson();
}

// A missing key or null gives an empty list rather than throwing.
Json RecordReader::listOr(std::string_view key) const {
    const auto value = find(key);
    if (absentOrNull(value))
        return Json::array();
    if (!value->isList())
        fail(key, is(*value, "a list"));
    return value->toJson();
}

// Converts with an explicit length, since the view's bytes need not end in a zero.
QString qText(const JsonView& text) {
    const std::string_view utf8 = text.text();
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

void writeText(JsonWriter& writer, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    writer.text(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

void putText(JsonWriter& writer, std::string_view key, const QString& value) {
    writer.key(key);
    writeText(writer, value);
}

void putReal(JsonWriter& writer, std::string_view key, double value) {
    writer.key(key);
    writer.real(value);
}

// An empty optional is written as null, so the key is always present in the output.
void putReal(JsonWriter& writer, std::string_view key, const std::optional<double>& value) {
    writer.key(key);
    value ? writer.real(*value) : writer.null();
}

void putInteger(JsonWriter& writer, std::string_view key, std::int64_t value) {
    writer.key(key);
    writer.integer(value);
}

void putInteger(JsonWriter& writer, std::string_view key, const std::optional<std::int64_t>& value) {
    writer.key(key);
    value ? writer.integer(*value) : writer.null();
}

void putFlag(JsonWriter& writer, std::string_view key, bool value) {
    writer.key(key);
    writer.boolean(value);
}

void putJson(JsonWriter& writer, std::string_view key, const Json& value) {
    writer.key(key);
    writer.value(value);
}

// A missing stage gives an empty entry. A present one must be an object with an "input" object,
// while "output" may be absent. Errors inside it name the record "stage".
StageEntry stageEntry(const RecordReader& data, std::string_view stage) {
    const auto entry = data.find(stage);
    if (!entry)
        return {};
    if (!entry->isObject())
        data.fail(stage, "is not an object");
    const RecordReader stageReader(*entry, "stage");
    return {stageReader.object("input"), stageReader.find("output")};
}

// A missing key gives an empty series. Unlike the Or accessors, a null value is not treated as
// absent here and goes to ResultData::fromJson. Decoding failures are wrapped by withContext with
// the key.
ResultData seriesOr(const RecordReader& plotData, std::string_view key) {
    const auto series = plotData.find(key);
    if (!series)
        return ResultData::empty({});
    return withContext(key, [&] { return ResultData::fromJson(*series, keyText(key)); });
}

// As seriesOr, except that a missing key throws instead of giving an empty series.
ResultData requiredSeries(const RecordReader& plotData, std::string_view key) {
    const JsonView series = plotData.require(key);
    return withContext(key, [&] { return ResultData::fromJson(series, keyText(key)); });
}
