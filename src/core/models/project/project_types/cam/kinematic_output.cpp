/*
 * Decodes and encodes the kinematic stage output: six raw JSON lists at the top level and four
 * result series under plotData. Both tables drive reading as well as writing, so the keys and
 * their order match on both sides.
 */
#include "models/project/project_types/cam/kinematic_output.h"

#include "models/project/record_json.h"

#include <array>

namespace cam {

namespace {

struct ListKey {
    const char* key;
    Json KinematicOutput::*list;
};

// velocity, acceleration and jerk appear both here and in kSeries. The lists sit at the top level
// of the record, while the series sit inside plotData.
constexpr std::array<ListKey, 6> kLists{{
    {"motions", &KinematicOutput::motions},
    {"velocity", &KinematicOutput::velocity},
    {"acceleration", &KinematicOutput::acceleration},
    {"jerk", &KinematicOutput::jerk},
    {"limits", &KinematicOutput::limits},
    {"T", &KinematicOutput::T},
}};

constexpr std::array<SeriesField<KinematicOutput>, 4> kSeries{{
    {"displacement", &KinematicOutput::displacementData},
    {"velocity", &KinematicOutput::velocityData},
    {"acceleration", &KinematicOutput::accelerationData},
    {"jerk", &KinematicOutput::jerkData},
}};

} // namespace

KinematicOutput KinematicOutput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "cam kinematic output");
    KinematicOutput output;
    for (const ListKey& entry : kLists)
        output.*entry.list = reader.list(entry.key);
    const RecordReader plotData(reader.object("plotData"), "cam kinematic output plotData");
    // With required presence, a missing series fails the whole output rather than leaving that
    // series empty.
    readSeries(plotData, output, kSeries, SeriesPresence::Required);
    return output;
}

Json KinematicOutput::toJson() const {
    return jsonTreeOf(*this);
}

void KinematicOutput::write(JsonWriter& writer) const {
    writer.beginObject();
    for (const ListKey& entry : kLists)
        putJson(writer, entry.key, this->*entry.list);
    putPlotData(writer, *this, kSeries);
    writer.endObject();
}

// Returns the series in the same order as kSeries: displacement, velocity, acceleration, jerk.
QList<ResultData> KinematicOutput::getAllResultData() const {
    return {displacementData, velocityData, accelerationData, jerkData};
}

} // namespace cam
