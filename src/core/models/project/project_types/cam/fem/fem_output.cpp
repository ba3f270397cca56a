/*
 * Decodes and encodes the five finite-element result series, all of which are stored under
 * plotData.
 */
#include "models/project/project_types/cam/fem/fem_output.h"

#include "models/project/record_json.h"

#include <array>

namespace cam {

namespace {

// One table serves both readSeries and putPlotData, so the keys that are read and the keys that
// are written stay the same.
constexpr std::array<SeriesField<FemOutput>, 5> kSeries{{
    {"te", &FemOutput::te},
    {"ld", &FemOutput::ld},
    {"s", &FemOutput::s},
    {"trs", &FemOutput::trs},
    {"picture", &FemOutput::picture},
}};

} // namespace

FemOutput FemOutput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "cam simulation output");
    const RecordReader plotData(reader.object("plotData"), "cam simulation output plotData");
    FemOutput output;
    // Called without SeriesPresence::Required, unlike the read in the kinematic output.
    readSeries(plotData, output, kSeries);
    return output;
}

Json FemOutput::toJson() const {
    return jsonTreeOf(*this);
}

void FemOutput::write(JsonWriter& writer) const {
    writer.beginObject();
    putPlotData(writer, *this, kSeries);
    writer.endObject();
}

} // namespace cam
