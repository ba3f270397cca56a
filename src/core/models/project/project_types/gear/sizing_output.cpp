/*
 * Binds the seven SizingOutput series to their "plotData" keys in one table. Both decoding
 * (readSeries) and writing (putPlotData) use this table, so the two encodings stay in step. The
 * getters below then group the series for display, each in an order of its own.
 */
#include "models/project/project_types/gear/sizing_output.h"

#include "models/project/record_json.h"

#include <array>

namespace gear {

namespace {

constexpr std::array<SeriesField<SizingOutput>, 7> kSeries{{
    {"pinion_specific_sliding", &SizingOutput::pinionSpecificSliding},
    {"gear_specific_sliding", &SizingOutput::gearSpecificSliding},
    {"load_distribution", &SizingOutput::loadDistribution},
    {"pinion_root_bending_stress", &SizingOutput::pinionRootBendingStress},
    {"gear_root_bending_stress", &SizingOutput::gearRootBendingStress},
    {"contact_stress", &SizingOutput::contactStress},
    {"stiffness", &SizingOutput::stiffness},
}};

} // namespace

SizingOutput SizingOutput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "gear sizing output");
    const RecordReader plotData(reader.object("plotData"), "gear sizing output plotData");
    SizingOutput output;
    // Fills every member named in kSeries from the "plotData" object, keyed by the table.
    readSeries(plotData, output, kSeries);
    return output;
}

Json SizingOutput::toJson() const {
    return jsonTreeOf(*this);
}

void SizingOutput::write(JsonWriter& writer) const {
    writer.beginObject();
    putPlotData(writer, *this, kSeries);
    writer.endObject();
}

// Bending stress comes before load distribution here, unlike the table and member order, so a
// caller relying on positions must use this order.
QList<ResultData> SizingOutput::getAllResultData() const {
    return {pinionSpecificSliding,
            gearSpecificSliding,
            pinionRootBendingStress,
            gearRootBendingStress,
            loadDistribution,
            contactStress,
            stiffness};
}

QList<ResultData> SizingOutput::getSpecificSliding() const {
    return {pinionSpecificSliding, gearSpecificSliding};
}

QList<ResultData> SizingOutput::getBendingStress() const {
    return {pinionRootBendingStress, gearRootBendingStress};
}

// Load distribution, contact stress and stiffness, in table order.
QList<ResultData> SizingOutput::getLCS() const {
    return {loadDistribution, contactStress, stiffness};
}

} // namespace gear
