/*
 * Binds each of the fourteen GeometryOutput series to its key under "plotData" through the kSeries
 * table. For the six outlines, the table also holds a fixed title. Decoding, writing and title
 * setting all walk this one table, so they stay in the same order. Decoding takes a series from
 * each key, with an empty series where a key is absent, then sets the outline titles again.
 * chipDefs pairs each results-panel label with a member function that picks that label's series,
 * and getGeometryResultsByKey dispatches through it.
 */
#include "models/project/project_types/gear/geometry_output.h"

#include "models/project/record_json.h"

#include <array>

namespace gear {

namespace {

// One table row: the JSON key, a pointer to the member it fills, and the outline title that
// decoding and writing force onto that member.
struct SeriesKey {
    const char* key;
    ResultData GeometryOutput::*series;
    const char* title; // fixed title of an outline, nullptr for a circle
};

// In the order of the encoding.
constexpr std::array<SeriesKey, 14> kSeries{{
    {"pinion_tooth_2d", &GeometryOutput::pinionTooth2d, "Pinion"},
    {"pinion_half_tooth_2d", &GeometryOutput::pinionHalfTooth2d, "Pinion"},
    {"pinion_full_2d", &GeometryOutput::pinionFull2d, "Pinion"},
    {"gear_tooth_2d", &GeometryOutput::gearTooth2d, "Gear"},
    {"gear_half_tooth_2d", &GeometryOutput::gearHalfTooth2d, "Gear"},
    {"gear_full_2d", &GeometryOutput::gearFull2d, "Gear"},
    {"pinion_base_circumference", &GeometryOutput::pinionDiamBase, nullptr},
    {"pinion_pitch_circumference", &GeometryOutput::pinionDiamPitch, nullptr},
    {"pinion_tip_circumference", &GeometryOutput::pinionDiamTip, nullptr},
    {"pinion_root_circumference", &GeometryOutput::pinionDiamRoot, nullptr},
    {"gear_base_circumference", &GeometryOutput::gearDiamBase, nullptr},
    {"gear_pitch_circumference", &GeometryOutput::gearDiamPitch, nullptr},
    {"gear_tip_circumference", &GeometryOutput::gearDiamTip, nullptr},
    {"gear_root_circumference", &GeometryOutput::gearDiamRoot, nullptr},
}};

} // namespace

const QList<QPair<QString, GeometryOutput::Selector>>& GeometryOutput::chipDefs() {
    static const QList<QPair<QString, Selector>> defs{
        {QStringLiteral("Pinion"), &GeometryOutput::getPinionResultDataList},
        {QStringLiteral("Gear"), &GeometryOutput::getGearResultDataList},
        {QStringLiteral("Animation"), &GeometryOutput::getAnimationData},
    };
    return defs;
}

GeometryOutput::GeometryOutput() {
    setTitles();
}

// Only rows with a non-null title are touched; the eight circle series keep whatever title they
// already carry.
void GeometryOutput::setTitles() {
    for (const SeriesKey& entry : kSeries) {
        if (entry.title)
            (this->*entry.series).title = QString::fromLatin1(entry.title);
    }
}

GeometryOutput GeometryOutput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "gear geometry output");
    const RecordReader plotData(reader.object("plotData"), "gear geometry output plotData");
    GeometryOutput output;
    for (const SeriesKey& entry : kSeries)
        output.*entry.series = seriesOr(plotData, entry.key);
    // Each series above was replaced by whole assignment, which drops the titles the constructor
    // set, so they are applied again here.
    output.setTitles();
    return output;
}

Json GeometryOutput::toJson() const {
    return jsonTreeOf(*this);
}

void GeometryOutput::write(JsonWriter& writer) const {
    writer.beginObject();
    writer.key("plotData");
    writer.beginObject();
    // Keys are written in kSeries order. An outline's series is always written with its fixed
    // title, whatever title it holds in memory.
    for (const SeriesKey& entry : kSeries) {
        writer.key(entry.key);
        const ResultData& series = this->*entry.series;
        if (entry.title) {
            series.write(writer, QString::fromLatin1(entry.title));
        } else {
            series.write(writer);
        }
    }
    writer.endObject();
    writer.endObject();
}

// Assigning a freshly constructed object empties every series and, through the constructor,
// restores the outline titles.
void GeometryOutput::clearOutput() {
    *this = GeometryOutput{};
}

QList<ResultData> GeometryOutput::getPinionResultDataList() const {
    return {pinionFull2d,    pinionTooth2d, pinionHalfTooth2d, pinionDiamBase,
            pinionDiamPitch, pinionDiamTip, pinionDiamRoot};
}

QList<ResultData> GeometryOutput::getGearResultDataList() const {
    return {gearFull2d, gearTooth2d, gearHalfTooth2d, gearDiamBase, gearDiamPitch, gearDiamTip, gearDiamRoot};
}

QList<ResultData> GeometryOutput::getAnimationData() const {
    return {pinionFull2d, gearFull2d};
}

// Pinion and gear alternate here, unlike the table and member order, so a caller relying on
// positions must use this order.
QList<ResultData> GeometryOutput::getAllResultData() const {
    return {pinionFull2d,    gearFull2d,     pinionTooth2d,   gearTooth2d,   pinionHalfTooth2d,
            gearHalfTooth2d, pinionDiamBase, pinionDiamPitch, pinionDiamTip, pinionDiamRoot,
            gearDiamBase,    gearDiamPitch,  gearDiamTip,     gearDiamRoot};
}

// Linear search of chipDefs. An unknown key calls neither callback. For "Animation", onSeries
// receives pinionFull2d then gearFull2d, then onTitle receives "Animation".
void GeometryOutput::getGeometryResultsByKey(const GeometryOutput& output, const QString& key,
                                             const std::function<void(const QList<ResultData>&)>& onSeries,
                                             const std::function<void(const QString&)>& onTitle) {
    for (const auto& [label, selector] : chipDefs()) {
        if (label != key)
            continue;
        onSeries((output.*selector)());
        onTitle(key);
        return;
    }
}

} // namespace gear
