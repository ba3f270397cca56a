#include "models/project/project_types/cam/fem/fem_output.h"

#include "models/project/record_json.h"

#include <array>

namespace cam {

namespace {

struct SeriesKey {
    const char* key;
    ResultData FemOutput::*series;
};

constexpr std::array<SeriesKey, 5> kSeries{{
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
    for (const SeriesKey& entry : kSeries)
        output.*entry.series = seriesOr(plotData, entry.key);
    return output;
}

Json FemOutput::toJson() const {
    return jsonTreeOf(*this);
}

void FemOutput::write(JsonWriter& writer) const {
    writer.beginObject();
    writer.key("plotData");
    writer.beginObject();
    for (const SeriesKey& entry : kSeries) {
        writer.key(entry.key);
        (this->*entry.series).write(writer);
    }
    writer.endObject();
    writer.endObject();
}

} // namespace cam
