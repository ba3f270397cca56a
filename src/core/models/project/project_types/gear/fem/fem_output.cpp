/*
 * Maps the six gear result series to their chip keys through chipDefs, which both the JSON codec
 * and the plot selection walk. fromJson and write handle the series under plotData in chipDefs
 * order, then the four path and message texts. getFemResultsByKey uses the same table to pick one
 * series from every simulation marked for plotting.
 */
#include "models/project/project_types/gear/fem/fem_output.h"

#include "models/project/project_types/gear/fem/fem.h"
#include "models/project/record_json.h"

namespace gear {

const QList<QPair<QString, ResultData FemOutput::*>>& FemOutput::chipDefs() {
    // A function-local static, built once on the first call; every caller gets a reference to the
    // same list.
    static const QList<QPair<QString, ResultData FemOutput::*>> defs{
        {QStringLiteral("LD"), &FemOutput::LD},           {QStringLiteral("TRS_C"), &FemOutput::TRS_C},
        {QStringLiteral("TRS_T"), &FemOutput::TRS_T},     {QStringLiteral("TRS_C_g"), &FemOutput::TRS_C_g},
        {QStringLiteral("TRS_T_g"), &FemOutput::TRS_T_g}, {QStringLiteral("TE"), &FemOutput::TE},
    };
    return defs;
}

FemOutput FemOutput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "gear simulation output");
    const RecordReader plotData(reader.object("plotData"), "gear simulation output plotData");
    FemOutput output;
    for (const auto& [key, series] : chipDefs())
        output.*series = seriesOr(plotData, key.toStdString());
    // The four texts default to empty when absent.
    output.meshPath = reader.textOr("meshPath", {});
    output.femPath = reader.textOr("femPath", {});
    output.command = reader.textOr("command", {});
    output.error = reader.textOr("error", {});
    return output;
}

Json FemOutput::toJson() const {
    return jsonTreeOf(*this);
}

void FemOutput::write(JsonWriter& writer) const {
    writer.beginObject();
    writer.key("plotData");
    writer.beginObject();
    for (const auto& [key, series] : chipDefs()) {
        writer.key(key.toStdString());
        (this->*series).write(writer);
    }
    writer.endObject();
    putText(writer, "meshPath", meshPath);
    putText(writer, "femPath", femPath);
    putText(writer, "command", command);
    putText(writer, "error", error);
    writer.endObject();
}

void FemOutput::getFemResultsByKey(const QList<Fem>& list, const QString& key,
                                   const std::function<void(const QList<ResultData>&)>& onSeries,
                                   const std::function<void(const QString&)>& onKey,
                                   const std::function<void(const QStringList&)>& onNames) {
    // Linear search over the six chip keys, comparing whole strings with case sensitivity.
    ResultData FemOutput::*selected = nullptr;
    for (const auto& [chip, series] : chipDefs()) {
        if (chip == key)
            selected = series;
    }
    if (selected == nullptr)
        return;
    QList<ResultData> series;
    QStringList names;
    // Example: key "TE" with three simulations where only the first and third are marked gives two
    // series and those two names, in that order; with none marked, all three callbacks still run
    // with empty lists.
    for (const Fem& fem : list) {
        if (!fem.isSelectedToPlot)
            continue;
        series.append(fem.output.*selected);
        names.append(fem.name);
    }
    onSeries(series);
    onNames(names);
    onKey(key);
}

} // namespace gear
