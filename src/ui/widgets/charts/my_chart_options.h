#pragma once

#include "models/project/coordinate.h"

#include <QColor>
#include <QPen>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

using ChartSeries = std::vector<std::vector<Coordinate>>;

// What a MyChart draws. The points are shared rather than copied: result series run to
// hundreds of thousands of points and a panel rebuilds its chart on every state.
struct MyChartOptions {
    QString xTitle;
    QString yTitle;
    std::shared_ptr<const ChartSeries> series;
    std::vector<QColor> colors;
    bool showLegend = false;
    QStringList names;
    // Dash and gap lengths in logical pixels; a missing or absent entry draws a solid line.
    std::vector<std::optional<std::vector<double>>> dashArrays;

    int seriesCount() const { return series ? int(series->size()) : 0; }
    const std::vector<Coordinate>& points(int index) const { return (*series)[size_t(index)]; }
    // Without a legend every series goes by the first name.
    QString nameOf(int index) const;
    QColor colorOf(int index) const;
    QPen penOf(int index, double width) const;
};
