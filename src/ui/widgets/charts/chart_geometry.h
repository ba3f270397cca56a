#pragma once

#include "models/project/coordinate.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

struct MyChartOptions;

// One axis as drawn: its two ends and the distance between its labels.
struct AxisRange {
    double min = 0.0;
    double max = 1.0;
    double interval = 0.25;
};

struct ChartAxes {
    AxisRange x;
    AxisRange y;
};

// The x axis spans series 0 only, the y axis every series; each gets 5 % of its span at both
// ends and labels every quarter of the padded span. A point with a coordinate that is not
// finite is a gap in its line and takes no part. A flat axis (one value) is widened to
// value ± 10 % of |value|, or ± 1 around zero, so its line sits in the middle.
ChartAxes computeChartAxes(const MyChartOptions& options);

// Places data values in the plot rectangle (logical pixels, y growing downwards).
struct ChartMapping {
    ChartAxes axes;
    QRectF plot;

    QPointF toPixel(const Coordinate& point) const;
};

// The lines to draw for one series, in pixels: a gap point ends one polyline and starts the
// next. With columns > 0, each run of consecutive points inside one of that many columns across
// the plot is reduced to its first, lowest, highest and last point, which draws the same.
std::vector<QPolygonF> seriesPolylines(const std::vector<Coordinate>& points, const ChartMapping& mapping,
                                       int columns);

// How one series is drawn: lines stroked with its pen, and bands filled with its colour. Qt
// strokes a wide antialiased polyline as one outline; a reduced dense series folds up and down
// in every pixel column, and filling that self-crossing outline costs many times what the
// line is worth. Where a polyline runs through neighbouring columns one after another it is
// drawn instead as the band its stroke would cover: the points' extent in each column, widened
// by the pen.
struct SeriesShapes {
    std::vector<QPolygonF> lines;
    std::vector<QPolygonF> bands;
};

// Splits reduced polylines (as made with the same mapping and columns) into lines and bands.
SeriesShapes seriesShapes(std::vector<QPolygonF> polylines, const ChartMapping& mapping, int columns,
                          double lineWidth);

struct ChartPoint {
    int series = -1;
    int index = -1;

    bool operator==(const ChartPoint&) const = default;
};

// The point nearest to the pointer, measured in plot pixels, over all series in series and
// point order; the first found wins a tie. Nothing when even that one lies farther than
// maxDistance.
std::optional<ChartPoint> nearestChartPoint(const std::vector<std::vector<Coordinate>>& series,
                                            const ChartMapping& mapping, QPointF pointer, double maxDistance);

// A value with at most three decimals and no trailing zeros.
QString formatChartValue(double value);
