#pragma once

#include "models/project/json_view.h"
#include "models/project/result_data.h"
#include "resources/utils/json.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class JsonWriter;

namespace gear {

// Geometry stage output of a gear pair: outlines and circles of pinion and gear, in mm in each gear's
// own frame. The six outlines always carry the title "Pinion" or "Gear".
struct GeometryOutput {
    ResultData pinionTooth2d;
    ResultData pinionHalfTooth2d;
    ResultData pinionFull2d;
    ResultData gearTooth2d;
    ResultData gearHalfTooth2d;
    ResultData gearFull2d;
    ResultData pinionDiamBase;
    ResultData pinionDiamPitch;
    ResultData pinionDiamTip;
    ResultData pinionDiamRoot;
    ResultData gearDiamBase;
    ResultData gearDiamPitch;
    ResultData gearDiamTip;
    ResultData gearDiamRoot;

    using Selector = QList<ResultData> (GeometryOutput::*)() const;
    // Chip label to series, in the order the results panel offers them.
    static const QList<QPair<QString, Selector>>& chipDefs();

    GeometryOutput();
    static GeometryOutput empty() { return GeometryOutput{}; }
    // Throws DecodeError when "plotData" is missing or a series cannot be read.
    static GeometryOutput fromJson(const JsonView& json);
    Json toJson() const;
    void write(JsonWriter& writer) const;

    bool isEmpty() const { return pinionTooth2d.isEmpty(); }
    void clearOutput();

    QList<ResultData> getPinionResultDataList() const;
    QList<ResultData> getGearResultDataList() const;
    QList<ResultData> getAnimationData() const;
    QList<ResultData> getAllResultData() const;
    // When `key` is a chip label, hands its series to `onSeries`, then the key to `onTitle`.
    static void getGeometryResultsByKey(const GeometryOutput& output, const QString& key,
                                        const std::function<void(const QList<ResultData>&)>& onSeries,
                                        const std::function<void(const QString&)>& onTitle);

private:
    void setTitles();
};

} // namespace gear
