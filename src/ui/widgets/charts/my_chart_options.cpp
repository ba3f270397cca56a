#include "widgets/charts/my_chart_options.h"

#include <algorithm>

QString MyChartOptions::nameOf(int index) const {
    const int entry = showLegend ? index : 0;
    return entry >= 0 && entry < names.size() ? names[entry] : QString();
}

QColor MyChartOptions::colorOf(int index) const {
    // Callers give one colour per series; a missing one still draws, in a neutral grey.
    return index >= 0 && size_t(index) < colors.size() ? colors[size_t(index)] : QColor(Qt::gray);
}

QPen MyChartOptions::penOf(int index, double width) const {
    QPen pen(colorOf(index), width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    if (index < 0 || size_t(index) >= dashArrays.size() || !dashArrays[size_t(index)])
        return pen;

    // QPen counts dashes in pen widths, and wants dash-gap pairs: an odd list is read twice,
    // so that dashes and gaps swap places on the second pass.
    std::vector<double> lengths = *dashArrays[size_t(index)];
    if (lengths.size() % 2 == 1)
        lengths.insert(lengths.end(), lengths.begin(), lengths.end());
    QList<qreal> pattern;
    bool anyLength = false;
    for (const double length : lengths) {
        const double clamped = std::max(0.0, length);
        anyLength = anyLength || clamped > 0.0;
        pattern.append(width > 0.0 ? clamped / width : clamped);
    }
    if (!anyLength)
        return pen;               // a pattern of nothing but zeros has no line to dash
    pen.setCapStyle(Qt::FlatCap); // other caps lengthen every dash by the pen width
    pen.setDashPattern(pattern);
    return pen;
}
