#include "widgets/charts/chart_geometry.h"

#include "widgets/charts/my_chart_options.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool isGap(const Coordinate& point) {
    return !std::isfinite(point.x) || !std::isfinite(point.y);
}

// ChartMapping::toPixel with its factors worked out once, for the loops over every point.
class PixelMapper {
public:
    explicit PixelMapper(const ChartMapping& mapping)
        : m_xMin(mapping.axes.x.min), m_yMin(mapping.axes.y.min), m_left(mapping.plot.left()),
          m_bottom(mapping.plot.bottom()),
          m_xScale(mapping.plot.width() / (mapping.axes.x.max - mapping.axes.x.min)),
          m_yScale(mapping.plot.height() / (mapping.axes.y.max - mapping.axes.y.min)) {}

    QPointF operator()(const Coordinate& point) const {
        return {m_left + (point.x - m_xMin) * m_xScale, m_bottom - (point.y - m_yMin) * m_yScale};
    }

private:
    double m_xMin, m_yMin, m_left, m_bottom, m_xScale, m_yScale;
};

AxisRange axisBetween(double low, double high) {
    if (!(low <= high))
        low = high = 0.0; // no value at all
    if (low == high) {
        const double half = low != 0.0 ? std::abs(low) * 0.1 : 1.0;
        low -= half;
        high += half;
    }
    const double span = high - low;
    return {low - 0.05 * span, high + 0.05 * span, (span + 0.1 * span) / 4.0};
}

// Collects one column's run of points and writes its outline into a polyline.
class ColumnRun {
public:
    void start(int column, const QPointF& point) {
        m_column = column;
        m_first = m_last = m_low = m_high = point;
        m_count = 1;
        m_lowIndex = m_highIndex = 0;
    }
    bool holds(int column) const { return m_count > 0 && m_column == column; }
    void add(const QPointF& point) {
        // Pixel y grows downwards: the highest value has the smallest y.
        if (point.y() > m_low.y()) {
            m_low = point;
            m_lowIndex = m_count;
        }
        if (point.y() < m_high.y()) {
            m_high = point;
            m_highIndex = m_count;
        }
        m_last = point;
        ++m_count;
    }
    void flushInto(QPolygonF& line) {
        if (m_count == 0)
            return;
        line.append(m_first);
        const int last = m_count - 1;
        const auto extreme = [&](int index, const QPointF& point) {
            if (index != 0 && index != last)
                line.append(point);
        };
        if (m_lowIndex <= m_highIndex) {
            extreme(m_lowIndex, m_low);
            if (m_highIndex != m_lowIndex)
                extreme(m_highIndex, m_high);
        } else {
            extreme(m_highIndex, m_high);
            extreme(m_lowIndex, m_low);
        }
        if (last > 0)
            line.append(m_last);
        m_count = 0;
    }

private:
    int m_column = 0;
    int m_count = 0;
    int m_lowIndex = 0;
    int m_highIndex = 0;
    QPointF m_first, m_last, m_low, m_high;
};

// Consecutive points of a reduced polyline in one column.
struct Run {
    int column = 0;
    qsizetype begin = 0;
    qsizetype end = 0; // one past the last point
};

int columnOf(double x, double left, double perColumn) {
    return int(std::floor(std::clamp((x - left) * perColumn, -1e9, 1e9)));
}

std::vector<Run> runsOf(const QPolygonF& line, const QRectF& plot, double perColumn) {
    std::vector<Run> runs;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const int column = columnOf(line[i].x(), plot.left(), perColumn);
        if (runs.empty() || runs.back().column != column) {
            runs.push_back({column, i, i + 1});
        } else {
            runs.back().end = i + 1;
        }
    }
    return runs;
}

// Widens [top, bottom] to what a round pen of the given radius drawn along a-b covers on the
// vertical line at x. That shape is convex: the line meets its outline on one of the two sides
// (the segment moved by the radius along its normals; `normal` is one of them, or null for an
// upright segment) or on one of the two end discs.
void coverOnVertical(QPointF a, QPointF b, QPointF normal, double x, double radius, double& top,
                     double& bottom) {
    for (const QPointF& end : {a, b}) {
        const double dx = x - end.x();
        if (std::abs(dx) >= radius)
            continue;
        const double reach = std::sqrt(radius * radius - dx * dx);
        top = std::min(top, end.y() - reach);
        bottom = std::max(bottom, end.y() + reach);
    }
    const QPointF along = b - a;
    if (along.x() == 0.0)
        return; // upright: the end discs tell it all
    for (const QPointF& shift : {normal, -normal}) {
        const QPointF from = a + shift;
        const double t = (x - from.x()) / along.x();
        if (t < 0.0 || t > 1.0)
            continue;
        const double y = from.y() + t * along.y();
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
}

// The outline of what a stroke of the given width covers along runs first..last of a polyline,
// whose columns step by one in one direction: at each column's centre, the reach of the pen
// along every segment near enough to touch it, joined from centre to centre.
QPolygonF bandOf(const QPolygonF& line, const std::vector<Run>& runs, size_t first, size_t last,
                 const QRectF& plot, double columnWidth, double lineWidth) {
    const double radius = lineWidth / 2.0;
    const size_t near = size_t(std::ceil(radius / columnWidth)) + 1;
    const size_t count = last - first + 1;
    // Each segment is looked at from several columns: its normal is worked out once.
    const qsizetype base = runs[first].begin;
    std::vector<QPointF> normals(size_t(runs[last].end - base));
    for (qsizetype p = base; p + 1 < runs[last].end; ++p) {
        const QPointF along = line[p + 1] - line[p];
        const double length = std::hypot(along.x(), along.y());
        if (along.x() != 0.0)
            normals[size_t(p - base)] = QPointF(-along.y(), along.x()) * (radius / length);
    }
    std::vector<QPointF> upper(count), lower(count);
    for (size_t k = first; k <= last; ++k) {
        const double x = plot.left() + (runs[k].column + 0.5) * columnWidth;
        const qsizetype from = runs[k >= first + near ? k - near : first].begin;
        const qsizetype to = runs[std::min(last, k + near)].end;
        double top = std::numeric_limits<double>::infinity();
        double bottom = -top;
        for (qsizetype p = from; p + 1 < to; ++p) {
            coverOnVertical(line[p], line[p + 1], normals[size_t(p - base)], x, radius, top, bottom);
        }
        // A pen thinner than a column may miss the centre; the column's own points still show.
        for (qsizetype p = runs[k].begin; p < runs[k].end; ++p) {
            top = std::min(top, line[p].y());
            bottom = std::max(bottom, line[p].y());
        }
        upper[k - first] = QPointF(x, top);
        lower[k - first] = QPointF(x, bottom);
    }
    QPolygonF band;
    band.reserve(qsizetype(2 * count));
    for (const QPointF& point : upper)
        band.append(point);
    for (auto point = lower.rbegin(); point != lower.rend(); ++point)
        band.append(*point);
    return band;
}

// Below this many neighbouring columns a stretch is cheaper to stroke than to outline.
constexpr size_t kMinBandColumns = 8;

} // namespace

ChartAxes computeChartAxes(const MyChartOptions& options) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    double xLow = inf, xHigh = -inf, yLow = inf, yHigh = -inf;
    for (int s = 0; s < options.seriesCount(); ++s) {
        for (const Coordinate& point : options.points(s)) {
            if (isGap(point))
                continue;
            if (s == 0) {
                xLow = std::min(xLow, point.x);
                xHigh = std::max(xHigh, point.x);
            }
            yLow = std::min(yLow, point.y);
            yHigh = std::max(yHigh, point.y);
        }
    }
    return {axisBetween(xLow, xHigh), axisBetween(yLow, yHigh)};
}

QPointF ChartMapping::toPixel(const Coordinate& point) const {
    return PixelMapper(*this)(point);
}

std::vector<QPolygonF> seriesPolylines(const std::vector<Coordinate>& points, const ChartMapping& mapping,
                                       int columns) {
    std::vector<QPolygonF> lines;
    QPolygonF line;
    const auto endLine = [&] {
        if (!line.isEmpty())
            lines.push_back(std::move(line));
        line = QPolygonF();
    };
    const PixelMapper toPixel(mapping);
    if (columns <= 0) {
        line.reserve(qsizetype(points.size()));
        for (const Coordinate& point : points) {
            if (isGap(point)) {
                endLine();
            } else {
                line.append(toPixel(point));
            }
        }
        endLine();
        return lines;
    }

    const double perColumn = columns / mapping.plot.width();
    line.reserve(qsizetype(std::min(points.size(), size_t(4 * columns + 4))));
    ColumnRun run;
    for (const Coordinate& point : points) {
        if (isGap(point)) {
            run.flushInto(line);
            endLine();
            continue;
        }
        const QPointF pixel = toPixel(point);
        // Points beyond the x axis (other series may reach past it) get columns of their own
        // outside the plot; the clip hides them.
        const int column = columnOf(pixel.x(), mapping.plot.left(), perColumn);
        if (run.holds(column)) {
            run.add(pixel);
        } else {
            run.flushInto(line);
            run.start(column, pixel);
        }
    }
    run.flushInto(line);
    endLine();
    return lines;
}

SeriesShapes seriesShapes(std::vector<QPolygonF> polylines, const ChartMapping& mapping, int columns,
                          double lineWidth) {
    SeriesShapes shapes;
    if (columns <= 0) {
        shapes.lines = std::move(polylines);
        return shapes;
    }
    const double columnWidth = mapping.plot.width() / columns;
    for (QPolygonF& polyline : polylines) {
        const std::vector<Run> runs = runsOf(polyline, mapping.plot, columns / mapping.plot.width());
        QPolygonF line;
        // A line of one point is a band's end: drawn as a dot, it is the pen's cap there.
        const auto endLine = [&] {
            if (!line.isEmpty())
                shapes.lines.push_back(std::move(line));
            line = QPolygonF();
        };
        size_t i = 0;
        while (i < runs.size()) {
            // How far the columns step by one in a single direction from here.
            size_t j = i;
            int direction = 0;
            while (j + 1 < runs.size()) {
                const int step = runs[j + 1].column - runs[j].column;
                if ((step != 1 && step != -1) || (direction != 0 && step != direction))
                    break;
                direction = step;
                ++j;
            }
            if (j - i + 1 < kMinBandColumns) {
                for (qsizetype p = runs[i].begin; p < runs[i].end; ++p)
                    line.append(polyline[p]);
                ++i;
                continue;
            }
            // The band runs from the centre of its first column to that of its last; the points of
            // those two columns are stroked as well, which gives the band's ends the pen's own
            // caps and joins the lines before and after.
            for (qsizetype p = runs[i].begin; p < runs[i].end; ++p)
                line.append(polyline[p]);
            endLine();
            shapes.bands.push_back(bandOf(polyline, runs, i, j, mapping.plot, columnWidth, lineWidth));
            for (qsizetype p = runs[j].begin; p < runs[j].end; ++p)
                line.append(polyline[p]);
            i = j + 1;
        }
        endLine();
    }
    return shapes;
}

std::optional<ChartPoint> nearestChartPoint(const std::vector<std::vector<Coordinate>>& series,
                                            const ChartMapping& mapping, QPointF pointer,
                                            double maxDistance) {
    // Distances are compared in pixels without building pixel points: scale the data offsets.
    const double xScale = mapping.plot.width() / (mapping.axes.x.max - mapping.axes.x.min);
    const double yScale = mapping.plot.height() / (mapping.axes.y.max - mapping.axes.y.min);
    const double pointerX = mapping.axes.x.min + (pointer.x() - mapping.plot.left()) / xScale;
    const double pointerY = mapping.axes.y.min + (mapping.plot.bottom() - pointer.y()) / yScale;

    std::optional<ChartPoint> nearest;
    double best = std::numeric_limits<double>::infinity();
    for (size_t s = 0; s < series.size(); ++s) {
        const std::vector<Coordinate>& points = series[s];
        for (size_t i = 0; i < points.size(); ++i) {
            if (isGap(points[i]))
                continue;
            const double dx = (points[i].x - pointerX) * xScale;
            const double dy = (points[i].y - pointerY) * yScale;
            const double distance = dx * dx + dy * dy;
            if (distance < best) { // strictly nearer: the first found keeps a tie
                best = distance;
                nearest = ChartPoint{int(s), int(i)};
            }
        }
    }
    if (!nearest || best > maxDistance * maxDistance)
        return std::nullopt;
    return nearest;
}

QString formatChartValue(double value) {
    QString text = QString::number(value, 'f', 3);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}
