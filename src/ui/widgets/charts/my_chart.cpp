/*
 * Draws a line chart into a cached image and overlays a tooltip on each paint. setOptions
 * recomputes the axes and bumps a generation counter. layoutFor turns the widget size into a
 * centred square, a plot rectangle, labels, titles and legend positions. ensureLines reduces each
 * series to the plot's device-pixel columns and caches the result by plot, pixel ratio and
 * generation. paintEvent redraws grid, labels, legend and series into m_layer only when its pixel
 * size, ratio or generation is stale, then blits it and adds the tooltip; mouse handlers turn a
 * tap, or a drag past the start distance, into a nearest-point pick.
 */
#include "widgets/charts/my_chart.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Four intervals give five ticks and labels per axis, at min, min + interval, up to min + 4 *
// interval, which is why the label arrays hold kIntervals + 1 entries.
constexpr int kIntervals = 4; // label intervals per axis
const QColor kMajorGrid(158, 158, 158);
// The same grey as the major grid at alpha 70 of 255, for the fainter half-step lines.
const QColor kMinorGrid(158, 158, 158, 70);

// Formats the tick value at each of the five positions; for min 0 and interval 2.5 the values
// formatted are 0, 2.5, 5, 7.5 and 10.
std::array<QString, kIntervals + 1> axisLabels(const AxisRange& axis) {
    std::array<QString, kIntervals + 1> labels;
    for (int k = 0; k <= kIntervals; ++k)
        labels[size_t(k)] = formatChartValue(axis.min + k * axis.interval);
    return labels;
}

// Qt strokes a wide antialiased polyline as one outline, and a long line that folds over itself
// makes that outline slow to fill. Short pieces keep each outline simple; their caps close the
// joints, and a dashed line carries its dash phase from piece to piece.
constexpr qsizetype kPieceSegments = 8;

// Pieces overlap by one point, since each starts where the last one ended: a 20-point line is
// drawn as points 0-8, 8-16 and 16-19. For a dashed pen each piece's dash offset is the length
// already drawn, in pen widths, modulo the pattern's period, so the dashes run on as if the line
// were one stroke.
void strokeInPieces(QPainter& painter, const QPolygonF& line, QPen pen) {
    // Up to eight segments are drawn in one call with the pen exactly as given.
    if (line.size() <= kPieceSegments + 1) {
        painter.setPen(pen);
        painter.drawPolyline(line);
        return;
    }
    pen.setJoinStyle(Qt::BevelJoin); // a round join costs twice as much and looks the same at these widths
    const bool dashed = pen.style() == Qt::CustomDashLine;
    double period = 0.0;
    for (const qreal length : pen.dashPattern())
        period += length;
    // A zero-width pen would make the division below infinite; flooring at 1e-9 keeps the sums
    // finite.
    const double width = std::max(pen.widthF(), 1e-9);
    double travelled = 0.0; // in pen widths, as QPen counts dashes
    painter.setPen(pen);
    for (qsizetype start = 0; start + 1 < line.size(); start += kPieceSegments) {
        const qsizetype count = std::min(kPieceSegments + 1, line.size() - start);
        if (dashed && period > 0.0) {
            // The offset is set before this piece's length is added, so it is the distance to the
            // piece's first point; fmod keeps it inside one period.
            pen.setDashOffset(std::fmod(travelled, period));
            painter.setPen(pen);
            for (qsizetype i = start + 1; i < start + count; ++i)
                travelled += QLineF(line[i - 1], line[i]).length() / width;
        }
        painter.drawPolyline(line.constData() + start, int(count));
    }
}

} // namespace

// Geometry for one widget size, rebuilt by layoutFor on every paint and pick; nothing in it is
// kept between calls.
struct MyChart::Layout {
    struct LegendEntry {
        // Index of the series in the options, used for its pen and name.
        int series = 0;
        // The swatch line's ends; while rows are built, lineFrom.x holds the entry's left offset
        // within its row.
        QPointF lineFrom;
        QPointF lineTo;
        QRectF text;
    };

    // The largest square centred in the widget; everything else is placed inside it.
    QRectF square;
    // Where the axes' ranges are mapped; it is the clip rectangle for the series and part of the
    // line cache's key.
    QRectF plot;
    double lineWidth = 1.0;
    double gap = 4.0;
    QFont font;
    std::array<QString, kIntervals + 1> xLabels;
    std::array<QString, kIntervals + 1> yLabels;
    QRectF xTitle;
    QRectF yTitle; // the upright box the turned title is centred in
    std::vector<LegendEntry> legend;
};

MyChart::MyChart(QWidget* parent) : MyChart(MyChartOptions{}, parent) {}

MyChart::MyChart(MyChartOptions options, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("my-chart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Going through setOptions computes the axes and raises m_generation to at least 1 before the
    // first paint, which changeEvent relies on when it sets the layer's generation to 0.
    setOptions(std::move(options));
}

void MyChart::setOptions(MyChartOptions options) {
    m_options = std::move(options);
    m_axes = computeChartAxes(m_options);
    // A new generation makes both the reduced lines and the cached layer stale, even when the size
    // stays the same.
    ++m_generation;
    m_tooltip.reset(); // it named a point of the data just replaced
    update();
}

bool MyChart::isLegendShown() const {
    // A legend with no series has nothing to list, so it takes no room in the layout.
    return m_options.showLegend && m_options.seriesCount() > 0;
}

// Example: at 800 by 600 the side is 600, the square starts at x 100, the line width is 2.4, the
// gap 6 and the font 9 pixels (600 / 70, rounded).
MyChart::Layout MyChart::layoutFor(QSizeF size) const {
    Layout layout;
    const double side = std::min(size.width(), size.height());
    layout.square = QRectF((size.width() - side) / 2.0, (size.height() - side) / 2.0, side, side);
    layout.lineWidth = side / 250.0;
    layout.gap = std::max(3.0, side * 0.01);
    layout.font = font();
    // The font's pixel size follows the side but stays between 8 and 14: side 420 gives 6, raised
    // to 8; side 1200 gives about 17, cut to 14.
    layout.font.setPixelSize(int(std::lround(std::clamp(side / 70.0, 8.0, 14.0))));
    const QFontMetricsF metrics(layout.font);
    const double textHeight = metrics.height();
    const double gap = layout.gap;

    layout.xLabels = axisLabels(m_axes.x);
    layout.yLabels = axisLabels(m_axes.y);
    double yLabelWidth = 0.0;
    for (const QString& label : layout.yLabels)
        yLabelWidth = std::max(yLabelWidth, metrics.horizontalAdvance(label));
    // The last x label is centred on the plot's right edge, so half its width must fit to the
    // right of the plot.
    const double lastXLabel = metrics.horizontalAdvance(layout.xLabels.back());

    QRectF inner = layout.square.adjusted(gap, gap, -gap, -gap);

    if (isLegendShown()) {
        // Entries flow left to right in rows, each row centred above the plot.
        const double swatch = textHeight * 1.6;
        // Rows start with one empty row; rowWidths gets one width per row, the last pushed after
        // the loop, so both vectors end the same length.
        std::vector<std::vector<Layout::LegendEntry>> rows(1);
        double rowWidth = 0.0;
        std::vector<double> rowWidths;
        for (int s = 0; s < m_options.seriesCount(); ++s) {
            const double entryWidth = swatch + gap + metrics.horizontalAdvance(m_options.nameOf(s));
            // Wrapping is greedy: an entry joins the current row unless that pushes the row past
            // the inner width, and a row's first entry is never wrapped, so one entry wider than
            // the plot sits alone. Example with inner width 300, gap 6 and entries 120 wide: 120,
            // then 252, then 384 starts a second row.
            const double needed = rows.back().empty() ? entryWidth : rowWidth + 2.0 * gap + entryWidth;
            if (!rows.back().empty() && needed > inner.width()) {
                rowWidths.push_back(rowWidth);
                rows.emplace_back();
                rowWidth = entryWidth;
            } else {
                rowWidth = needed;
            }
            Layout::LegendEntry entry;
            entry.series = s;
            // Row width so far minus this entry, so 0 and 132 for the two entries of the first row
            // in the example above.
            entry.lineFrom = QPointF(rowWidth - entryWidth, 0.0); // left edge within the row, for now
            entry.text = QRectF(0.0, 0.0, entryWidth - swatch - gap, textHeight);
            rows.back().push_back(entry);
        }
        rowWidths.push_back(rowWidth);
        for (size_t r = 0; r < rows.size(); ++r) {
            const double left = inner.left() + (inner.width() - rowWidths[r]) / 2.0;
            const double top = inner.top() + double(r) * textHeight;
            // Entries are copied, so the row-relative values in rows stay untouched while the
            // copies get absolute positions.
            for (Layout::LegendEntry entry : rows[r]) {
                const double x = left + entry.lineFrom.x();
                entry.lineFrom = QPointF(x, top + textHeight / 2.0);
                entry.lineTo = QPointF(x + swatch, top + textHeight / 2.0);
                entry.text.moveTopLeft(QPointF(x + swatch + gap, top));
                layout.legend.push_back(entry);
            }
        }
        // The plot and titles start below the legend rows and one gap.
        inner.setTop(inner.top() + double(rows.size()) * textHeight + gap);
    }

    // Room for the widest y label, plus the turned y title's column when there is a title.
    double left = inner.left() + yLabelWidth + gap;
    if (!m_options.yTitle.isEmpty())
        left += textHeight + gap;
    // Room for the x label row under the plot, and a title row under that.
    double bottom = inner.bottom() - textHeight - gap;
    if (!m_options.xTitle.isEmpty())
        bottom -= textHeight + gap;
    const double top = inner.top() + textHeight / 2.0; // room for half of the top label
    const double right = inner.right() - lastXLabel / 2.0;
    // max keeps the plot at least one pixel wide and tall when labels and legend take up the whole
    // square.
    layout.plot =
        QRectF(QPointF(left, top), QPointF(std::max(left + 1.0, right), std::max(top + 1.0, bottom)));

    if (!m_options.xTitle.isEmpty()) {
        layout.xTitle =
            QRectF(layout.plot.left(), inner.bottom() - textHeight, layout.plot.width(), textHeight);
    }
    if (!m_options.yTitle.isEmpty()) {
        // One text height wide and as tall as the plot; paintStatic turns the text inside it.
        layout.yTitle = QRectF(inner.left(), layout.plot.top(), textHeight, layout.plot.height());
    }
    return layout;
}

ChartMapping MyChart::mapping() const {
    // Builds a full layout at the current size on each call, so a pick uses the same plot as the
    // last paint at that size.
    return {m_axes, layoutFor(size()).plot};
}

// Returns early when the cached shapes were made for this generation, plot rectangle and pixel
// ratio.
void MyChart::ensureLines(const Layout& layout, qreal pixelRatio) {
    if (m_lines.generation == m_generation && m_lines.plot == layout.plot && m_lines.pixelRatio == pixelRatio)
        return;
    const ChartMapping where{m_axes, layout.plot};
    // One column per device pixel across the plot, never fewer than one: a 500-pixel plot at ratio
    // 2 gives 1000 columns.
    const int columns = std::max(1, int(std::ceil(layout.plot.width() * pixelRatio)));
    // Rebuilt in series order, so paintSeries can index the cache by series number.
    m_lines.series.clear();
    m_lines.series.reserve(size_t(m_options.seriesCount()));
    for (int s = 0; s < m_options.seriesCount(); ++s) {
        const auto& points = m_options.points(s);
        // Fewer points than pixel columns are drawn as they are; a dashed line stays a line.
        const int reduceTo = int(points.size()) > columns ? columns : 0;
        const bool solid = m_options.penOf(s, layout.lineWidth).style() == Qt::SolidLine;
        // Only a solid pen lets seriesShapes use the reduction; a dashed series gets 0 there.
        m_lines.series.push_back(seriesShapes(seriesPolylines(points, where, reduceTo), where,
                                              solid ? reduceTo : 0, layout.lineWidth));
    }
    m_lines.plot = layout.plot;
    m_lines.pixelRatio = pixelRatio;
    m_lines.generation = m_generation;
}

void MyChart::paintEvent(QPaintEvent*) {
    // With no series nothing is painted, not even the grid, and the caches are left as they are.
    if (m_options.seriesCount() == 0)
        return;
    const Layout layout = layoutFor(size());
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // The layer is repainted only when its pixel size, pixel ratio or generation is stale; a
    // tooltip change alone just blits it again.
    if (m_layer.size() != pixels || m_layer.devicePixelRatio() != ratio ||
        m_layerGeneration != m_generation) {
        // ensureLines runs before paintSeries reads m_lines, and returns early by itself when only
        // the palette or font changed.
        ensureLines(layout, ratio);
        // The image is reallocated only on a size change; a new ratio just relabels it.
        if (m_layer.size() != pixels)
            m_layer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_layer.setDevicePixelRatio(ratio);
        // A reused image still holds the last frame, and the transparent fill lets the widget's
        // own background show through.
        m_layer.fill(Qt::transparent);
        QPainter layer(&m_layer);
        paintStatic(layer, layout);
        paintSeries(layer, layout);
        m_layerGeneration = m_generation;
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0.0, 0.0), m_layer);
    // The tooltip is drawn straight onto the widget over the layer, so moving it never repaints
    // the series.
    paintTooltip(painter, layout);
}

void MyChart::paintStatic(QPainter& painter, const Layout& layout) {
    const QRectF& plot = layout.plot;
    // The grid pen grows with the square, one pixel per thousand, but never below one.
    const double grid = std::max(1.0, layout.square.width() / 1000.0);
    const ChartMapping where{m_axes, plot};
    // Each helper maps a value on one axis while holding the other at its minimum, since only one
    // coordinate is read.
    const auto xAt = [&](double value) { return where.toPixel({value, m_axes.y.min}).x(); };
    const auto yAt = [&](double value) { return where.toPixel({m_axes.x.min, value}).y(); };

    // One minor line halfway between neighbouring major ones.
    painter.setPen(QPen(kMinorGrid, grid * 0.75));
    // Minor lines are drawn first so the major lines lie over them where the two cross.
    for (int k = 0; k < kIntervals; ++k) {
        const double x = xAt(m_axes.x.min + (k + 0.5) * m_axes.x.interval);
        const double y = yAt(m_axes.y.min + (k + 0.5) * m_axes.y.interval);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setPen(QPen(kMajorGrid, grid));
    for (int k = 0; k <= kIntervals; ++k) {
        const double x = xAt(m_axes.x.min + k * m_axes.x.interval);
        const double y = yAt(m_axes.y.min + k * m_axes.y.interval);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }

    painter.setFont(layout.font);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF metrics(layout.font);
    const double textHeight = metrics.height();
    for (int k = 0; k <= kIntervals; ++k) {
        const QString& xLabel = layout.xLabels[size_t(k)];
        const double x = xAt(m_axes.x.min + k * m_axes.x.interval);
        const double xWidth = metrics.horizontalAdvance(xLabel);
        // Each x label is centred on its tick one gap below the plot; each y label is
        // right-aligned one gap left of the plot and centred on its line.
        painter.drawText(QRectF(x - xWidth / 2.0, plot.bottom() + layout.gap, xWidth, textHeight),
                         Qt::AlignCenter, xLabel);
        const QString& yLabel = layout.yLabels[size_t(k)];
        const double y = yAt(m_axes.y.min + k * m_axes.y.interval);
        const double yWidth = metrics.horizontalAdvance(yLabel);
        painter.drawText(QRectF(plot.left() - layout.gap - yWidth, y - textHeight / 2.0, yWidth, textHeight),
                         Qt::AlignRight | Qt::AlignVCenter, yLabel);
    }
    if (!layout.xTitle.isEmpty())
        painter.drawText(layout.xTitle, Qt::AlignCenter, m_options.xTitle);
    if (!layout.yTitle.isEmpty()) {
        painter.save();
        // Rotating by -90 degrees about the box centre makes the text run bottom to top, and the
        // turned rectangle swaps the box's width and height so the title centres along the plot's
        // height.
        painter.translate(layout.yTitle.center());
        painter.rotate(-90.0);
        const QRectF turned(-layout.yTitle.height() / 2.0, -layout.yTitle.width() / 2.0,
                            layout.yTitle.height(), layout.yTitle.width());
        painter.drawText(turned, Qt::AlignCenter, m_options.yTitle);
        painter.restore();
    }

    // Antialiasing starts only here, after the grid and labels, so of the static parts only the
    // legend swatches are smoothed.
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Layout::LegendEntry& entry : layout.legend) {
        // Swatches are at least 1.5 pixels wide, so a thin series pen still shows its colour and
        // dashes in the legend.
        painter.setPen(m_options.penOf(entry.series, std::max(1.5, layout.lineWidth)));
        painter.drawLine(entry.lineFrom, entry.lineTo);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(entry.text, Qt::AlignLeft | Qt::AlignVCenter, m_options.nameOf(entry.series));
    }
}

void MyChart::paintSeries(QPainter& painter, const Layout& layout) {
    painter.save();
    // save and restore keep the antialiasing and the clip to the plot from reaching later painting
    // on this painter.
    painter.setRenderHint(QPainter::Antialiasing);
    // Lines that leave the axes' range are cut at the plot edge.
    painter.setClipRect(layout.plot);
    for (int s = 0; s < m_options.seriesCount(); ++s) {
        const QPen pen = m_options.penOf(s, layout.lineWidth);
        // Valid because paintEvent runs ensureLines before this, giving one entry per series.
        const SeriesShapes& shapes = m_lines.series[size_t(s)];
        painter.setPen(Qt::NoPen);
        painter.setBrush(pen.color());
        // Bands are filled in the series colour with no outline, beneath the series' lines.
        for (const QPolygonF& band : shapes.bands)
            painter.drawPolygon(band);
        painter.setBrush(Qt::NoBrush);
        for (const QPolygonF& line : shapes.lines) {
            if (line.size() == 1) {
                painter.setPen(pen);
                painter.drawPoint(line.front()); // a lone point between gaps still shows
            } else {
                strokeInPieces(painter, line, pen);
            }
        }
    }
    painter.restore();
}

QString MyChart::tooltipText() const {
    if (!m_tooltip)
        return {};
    // m_tooltip is cleared whenever the options change, so its series and index refer to the
    // present points.
    const Coordinate& point = m_options.points(m_tooltip->series)[size_t(m_tooltip->index)];
    // Two lines: the series name, then x and y separated by a colon.
    return m_options.nameOf(m_tooltip->series) + QLatin1Char('\n') + formatChartValue(point.x) +
           QStringLiteral(" : ") + formatChartValue(point.y);
}

void MyChart::paintTooltip(QPainter& painter, const Layout& layout) const {
    if (!m_tooltip)
        return;
    const ChartMapping where{m_axes, layout.plot};
    const QPointF at = where.toPixel(m_options.points(m_tooltip->series)[size_t(m_tooltip->index)]);
    painter.setRenderHint(QPainter::Antialiasing);

    // The marker is at least 3 pixels in radius, with a white ring.
    const double radius = std::max(3.0, layout.lineWidth * 1.5);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(m_options.colorOf(m_tooltip->series));
    painter.drawEllipse(at, radius, radius);

    QFont font = layout.font;
    const QFontMetricsF metrics(font);
    const QStringList lines = tooltipText().split(QLatin1Char('\n'));
    double textWidth = 0.0;
    for (const QString& line : lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    const double pad = 6.0;
    QRectF box(0.0, 0.0, textWidth + 2.0 * pad, metrics.height() * double(lines.size()) + 2.0 * pad);
    // Above the point when there is room, otherwise below; always inside the widget.
    box.moveCenter(QPointF(at.x(), at.y() - radius - 8.0 - box.height() / 2.0));
    // Example: a point at y 30 with radius 3 and a 50-pixel box would put the top at -31, so the
    // box moves below, its top at 41.
    if (box.top() < 0.0)
        box.moveTop(at.y() + radius + 8.0);
    // Both clamps keep the box inside the widget; a box larger than the widget is pinned at 0.
    box.moveLeft(std::clamp(box.left(), 0.0, std::max(0.0, double(width()) - box.width())));
    box.moveTop(std::clamp(box.top(), 0.0, std::max(0.0, double(height()) - box.height())));

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40, 230));
    painter.drawRoundedRect(box, 6.0, 6.0);
    painter.setPen(Qt::white);
    QRectF line(box.left() + pad, box.top() + pad, textWidth, metrics.height());
    for (int i = 0; i < lines.size(); ++i) {
        font.setBold(i == 0); // the series name
        painter.setFont(font);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
        line.translate(0.0, metrics.height());
    }
}

void MyChart::pickAt(QPointF position) {
    // No series gives no hit, so a tap then clears the tooltip; otherwise the nearest point within
    // kPickDistance of the position, in the current mapping, is the hit.
    const std::optional<ChartPoint> hit =
        m_options.seriesCount() == 0
            ? std::nullopt
            : nearestChartPoint(*m_options.series, mapping(), position, kPickDistance);
    // An unchanged hit skips the repaint, so a drag that stays near one point does not repaint on
    // each move.
    if (hit == m_tooltip)
        return;
    m_tooltip = hit;
    update();
}

void MyChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // A new press forgets any earlier drag; nothing is picked until release or until the pointer
    // moves past the drag distance.
    m_pressAt = event->position();
    m_pressed = true;
    m_dragging = false;
}

void MyChart::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return QWidget::mouseMoveEvent(event);
    if (!m_dragging) {
        const double moved = (event->position() - m_pressAt).manhattanLength();
        // Movement under the platform's start-drag distance, measured as a Manhattan length, still
        // counts as a tap.
        if (moved < QGuiApplication::styleHints()->startDragDistance())
            return;
        m_dragging = true;
    }
    // Once dragging, every move picks again, so the tooltip follows the pointer along the lines.
    pickAt(event->position());
}

void MyChart::mouseReleaseEvent(QMouseEvent* event) {
    // Releases of other buttons, or without a press recorded here, go to QWidget.
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QWidget::mouseReleaseEvent(event);
    m_pressed = false;
    if (!m_dragging)
        pickAt(event->position()); // a tap
    m_dragging = false;
}

// A palette or font change marks only the layer stale, not the generation, so the reduced lines in
// m_lines stay cached.
void MyChart::changeEvent(QEvent* event) {
    // Colours and text sizes are baked into the cached layer.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        m_layerGeneration = 0; // generations start at 1
        update();
    }
    QWidget::changeEvent(event);
}
