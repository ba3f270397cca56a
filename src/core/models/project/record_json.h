#pragma once

#include "models/decode_error.h"
#include "models/project/json_view.h"
#include "models/project/result_data.h"
#include "resources/utils/date_time.h"
#include "resources/utils/json.h"
#include "resources/utils/json_tree_writer.h"
#include "resources/utils/json_writer.h"

#include <QString>

#include <array>

#include <cstdint>
#include <optional>
#include <string_view>

// Checked reading of one JSON object of a record. Every failure is a DecodeError whose text names the
// record and the key, e.g. `gear geometry input: "Std1" is missing`.
class RecordReader {
public:
    // Throws when the value is not an object.
    RecordReader(const JsonView& json, const char* record);

    std::optional<JsonView> find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key).has_value(); }
    JsonView require(std::string_view key) const; // present, null allowed

    QString text(std::string_view key) const;
    QString textOr(std::string_view key, const QString& fallback) const; // absent or null: fallback
    std::optional<QString> optionalText(std::string_view key) const;
    double number(std::string_view key) const;
    double numberOr(std::string_view key, double fallback) const;
    std::optional<double> optionalNumber(std::string_view key) const;
    // Numbers are truncated toward zero.
    std::int64_t integer(std::string_view key) const;
    std::optional<std::int64_t> optionalInteger(std::string_view key) const;
    bool flag(std::string_view key) const;
    bool flagOr(std::string_view key, bool fallback) const;
    DateTime date(std::string_view key) const; // ISO 8601 text
    JsonView object(std::string_view key) const;
    Json list(std::string_view key) const;   // the list as it came
    Json listOr(std::string_view key) const; // absent or null: []

    [[noreturn]] void fail(std::string_view key, std::string_view problem) const;
    // Truncates a number toward zero; a value outside the 64-bit range fails instead of overflowing.
    std::int64_t truncate(std::string_view key, const JsonView& number) const;

private:
    JsonView m_json;
    const char* m_record;
};

QString qText(const JsonView& text); // the UTF-8 text of a view of a text

void putText(JsonWriter& writer, std::string_view key, const QString& value);
void putReal(JsonWriter& writer, std::string_view key, double value);
void putReal(JsonWriter& writer, std::string_view key, const std::optional<double>& value); // absent: null
void putInteger(JsonWriter& writer, std::string_view key, std::int64_t value);
void putInteger(JsonWriter& writer, std::string_view key, const std::optional<std::int64_t>& value);
void putFlag(JsonWriter& writer, std::string_view key, bool value);
void putJson(JsonWriter& writer, std::string_view key, const Json& value);
void writeText(JsonWriter& writer, const QString& value);

template <typename Record> Json jsonTreeOf(const Record& record) {
    JsonTreeWriter writer;
    record.write(writer);
    return writer.take();
}

// Runs `read`, prefixing the reason of any DecodeError with `context` (such as "data.geometry").
template <typename Read> auto withContext(std::string_view context, Read&& read) -> decltype(read()) {
    try {
        return read();
    } catch (const DecodeError& error) {
        throw DecodeError(std::string(context) + ": " + error.what());
    }
}

// One stage entry {"input": ..., "output": ...} of a project's "data". Both are empty when the stage is
// absent; a present stage must be an object holding an "input" object, its "output" may be absent.
struct StageEntry {
    std::optional<JsonView> input;
    std::optional<JsonView> output;
};
StageEntry stageEntry(const RecordReader& data, std::string_view stage);

// The series under `key` of a "plotData" object, with `key` as its id; ResultData::empty("") when absent.
ResultData seriesOr(const RecordReader& plotData, std::string_view key);
// The same, failing when the key is absent.
ResultData requiredSeries(const RecordReader& plotData, std::string_view key);

// One named result series of a stage output: its key under "plotData" and its member.
template <typename Record> struct SeriesField {
    const char* key;
    ResultData Record::*series;
};

enum class SeriesPresence { Optional, Required };

// Reads every series of `table` from a "plotData" object into `record`.
template <typename Record, std::size_t N>
void readSeries(const RecordReader& plotData, Record& record, const std::array<SeriesField<Record>, N>& table,
                SeriesPresence presence = SeriesPresence::Optional) {
    for (const SeriesField<Record>& field : table) {
        record.*field.series = presence == SeriesPresence::Required ? requiredSeries(plotData, field.key)
                                                                    : seriesOr(plotData, field.key);
    }
}

// Writes "plotData": {key: series, ...} with every series of `table`, in its order.
template <typename Record, std::size_t N>
void putPlotData(JsonWriter& writer, const Record& record, const std::array<SeriesField<Record>, N>& table) {
    writer.key("plotData");
    writer.beginObject();
    for (const SeriesField<Record>& field : table) {
        writer.key(field.key);
        (record.*field.series).write(writer);
    }
    writer.endObject();
}

// Writes {"input": ..., "output": ...} under `key`.
template <typename Input, typename Output>
void putStage(JsonWriter& writer, std::string_view key, const Input& input, const Output& output) {
    writer.key(key);
    writer.beginObject();
    writer.key("input");
    input.write(writer);
    writer.key("output");
    output.write(writer);
    writer.endObject();
}
