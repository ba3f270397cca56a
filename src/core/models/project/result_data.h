#pragma once

#include "models/project/coordinate.h"
#include "models/project/json_view.h"
#include "resources/utils/json.h"

#include <QString>

#include <cstdint>
#include <vector>

class JsonWriter;

// One chart series of a stage output. Its points are kept once, as coordinates; xData and yData are
// their two columns. Numbers that came as JSON integers (up to 2^53 in size) are written back as
// integers, every other number as a decimal.
class ResultData {
public:
    QString title;
    QString subTitle;
    QString xTitle;
    QString yTitle;
    QString xMeasure;
    QString yMeasure;
    QString id;

    static ResultData empty(const QString& id);
    // `id` replaces whatever id the object carries. A point is dropped when its x or y is null or its
    // y is the text "_NaN_". Throws DecodeError when a text is of another kind, when "xData" or "yData"
    // is not a list, when a kept point is not numeric, or when "yData" is shorter than "xData".
    static ResultData fromJson(const JsonView& json, const QString& id);
    Json toJson() const;
    void write(JsonWriter& writer) const { write(writer, title); }
    // The same encoding under another title; the record keeps its own.
    void write(JsonWriter& writer, const QString& writtenTitle) const;

    bool isEmpty() const { return m_points.empty(); }
    const std::vector<Coordinate>& coordinates() const { return m_points; }
    std::vector<double> xData() const;
    std::vector<double> yData() const;
    void appendPoint(double x, double y, bool xIsInteger = false, bool yIsInteger = false);
    void clearPoints();

private:
    enum : std::uint8_t { kIntegerX = 1, kIntegerY = 2 };
    std::vector<Coordinate> m_points;
    // Empty while every number is a decimal; otherwise one kIntegerX/kIntegerY mask per point.
    std::vector<std::uint8_t> m_integers;
};
