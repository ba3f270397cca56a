/*
 * Tests the chart widget and the free functions behind it: axis ranges and tick intervals from the
 * series, value labels, pen dashes, pixel mapping and nearest-point search, reduction of dense
 * series into per-column polylines, and pointer handling for the tooltip. Most cases build their
 * options through optionsWith, which makes every series red, so rendered pixels can be told apart
 * from the transparent background by colour. Geometry tests build a ChartMapping by hand. Widget
 * tests read the mapping back from a resized chart and use its toPixel to aim pointers and to
 * sample rendered images.
 */
#include "widgets/charts/my_chart.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>

namespace {

// Marks gap points in the range, search and line cases below; a point with NaN in either
// coordinate is left out.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Builds options with fixed axis titles, one red colour per series and the given names. The
// default gives a single name, which the legend and tooltip tests replace with two.
MyChartOptions optionsWith(ChartSeries series, QStringList names = {QStringLiteral("Pinion")}) {
    MyChartOptions options;
    options.xTitle = QStringLiteral("[mm]");
    options.yTitle = QStringLiteral("[N]");
    options.series = std::make_shared<const ChartSeries>(std::move(series));
    options.colors = std::vector<QColor>(options.series->size(), QColor(Qt::red));
    options.names = std::move(names);
    return options;
}

// Compares all three fields of an axis within 1e-9, because the expected decimals are reached
// through floating-point division.
void expectAxis(const AxisRange& axis, double min, double max, double interval) {
    EXPECT_NEAR(axis.min, min, 1e-9);
    EXPECT_NEAR(axis.max, max, 1e-9);
    EXPECT_NEAR(axis.interval, interval, 1e-9);
}

// Sends a mouse event as a person's pointer would, buttons held included.
void mouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    // Presses and releases carry the left button. Moves carry none, as Qt reports for a move,
    // while held still says which buttons are down.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

TEST(MyChartAxesTest, RangesAndIntervalsComeFromTheData) {
    struct Case {
        const char* name;
        ChartSeries series;
        AxisRange x;
        AxisRange y;
    };
    // The expected values follow one rule: pad the data span by 5% on each side, then split the
    // padded span into four intervals. For x from 0 to 100, the span of 100 gets 5 on each side,
    // giving -5 to 105, and 110 / 4 = 27.5. For y from 0 to 40 this gives -2 to 42 and 44 / 4 =
    // 11.
    const Case cases[] = {
        {"x from 0 to 100", {{{0, 0}, {50, 40}, {100, 20}}}, {-5, 105, 27.5}, {-2, 42, 11}},
        // Only series 0 sets the x axis; the second series' dip sets the y minimum.
        {"second series dips below the first",
         {{{0, 10}, {10, 50}}, {{-20, 30}, {5, -10}, {40, 20}}},
         {-0.5, 10.5, 2.75},
         {-13, 53, 16.5}},
        {"gap points take no part",
         {{{0, 0}, {kNaN, 500}, {1000, kNaN}, {10, 10}}},
         {-0.5, 10.5, 2.75},
         {-0.5, 10.5, 2.75}},
        // A flat line is widened by a tenth of its value, or by one around zero.
        {"flat at 5", {{{0, 5}, {10, 5}}}, {-0.5, 10.5, 2.75}, {4.45, 5.55, 0.275}},
        {"flat at zero, one point", {{{0, 0}}}, {-1.1, 1.1, 0.55}, {-1.1, 1.1, 0.55}},
        {"flat at -20", {{{3, -20}, {4, -20}}}, {2.95, 4.05, 0.275}, {-22.2, -17.8, 1.1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Flat at 5 is first widened to 4.5 to 5.5, then padded by 0.05 to 4.45 to 5.55, with an
        // interval of 1.1 / 4 = 0.275. A single point at zero is widened to -1 to 1 on both axes
        // and then padded to -1.1 to 1.1.
        const ChartAxes axes = computeChartAxes(optionsWith(c.series));
        expectAxis(axes.x, c.x.min, c.x.max, c.x.interval);
        expectAxis(axes.y, c.y.min, c.y.max, c.y.interval);
    }
}

TEST(MyChartAxesTest, LabelsKeepAtMostThreeDecimals) {
    // Values are rounded to three decimals and trailing zeros are dropped, so 1/3 reads 0.333 and
    // 0.1 + 0.2 reads 0.3. A tiny negative rounds to a plain 0 with no minus sign, and 1e6 is
    // written out in full.
    const std::pair<double, const char*> cases[] = {
        {27.5, "27.5"},     {-5.0, "-5"},   {1.0 / 3.0, "0.333"},
        {0.1 + 0.2, "0.3"}, {-0.0001, "0"}, {1e6, "1000000"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatChartValue(value), text) << value;
}

TEST(MyChartTest, WithoutLegendEverySeriesTakesTheFirstName) {
    MyChartOptions options = optionsWith({{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}},
                                         {QStringLiteral("Pinion"), QStringLiteral("Gear")});
    MyChart chart(options);
    chart.resize(400, 400);
    EXPECT_FALSE(chart.isLegendShown());
    EXPECT_EQ(chart.options().nameOf(0), "Pinion");
    EXPECT_EQ(chart.options().nameOf(1), "Pinion");
    // Measured before the legend is turned on, so the comparison shows that setOptions lays the
    // plot out again.
    const double plotTopWithout = chart.mapping().plot.top();

    options.showLegend = true;
    chart.setOptions(options);
    EXPECT_TRUE(chart.isLegendShown());
    EXPECT_EQ(chart.options().nameOf(1), "Gear");
    EXPECT_GT(chart.mapping().plot.top(), plotTopWithout); // the legend takes its row above the plot
}

TEST(MyChartTest, DashPatternsApplyOnlyWhereGiven) {
    MyChartOptions options = optionsWith({{{0, 0}}, {{0, 0}}, {{0, 0}}, {{0, 0}}});
    // Series 3 has no entry at all, and it is treated like nullopt.
    options.dashArrays = {std::vector<double>{4, 10}, std::nullopt, std::vector<double>{4, 3, 0.5}};
    // Lengths are logical pixels; the pen counts them in pen widths.
    const QPen dashed = options.penOf(0, 4.0);
    EXPECT_EQ(dashed.style(), Qt::CustomDashLine);
    // With a pen width of 4, the dash of 4 and the gap of 10 become 1 and 2.5 pen widths.
    EXPECT_EQ(dashed.dashPattern(), (QList<qreal>{1.0, 2.5}));
    EXPECT_EQ(options.penOf(1, 4.0).style(), Qt::SolidLine);
    // An odd list is read twice so that dashes and gaps alternate.
    EXPECT_EQ(options.penOf(2, 2.0).dashPattern(), (QList<qreal>{2.0, 1.5, 0.25, 2.0, 1.5, 0.25}));
    EXPECT_EQ(options.penOf(3, 4.0).style(), Qt::SolidLine); // beyond the list
}

TEST(MyChartGeometryTest, NearestPointIsFoundInPixelsAndTheFirstWinsATie) {
    // 10 pixels per unit on both axes.
    const ChartMapping where{{{0, 10, 2.5}, {0, 10, 2.5}}, QRectF(0, 0, 100, 100)};
    const ChartSeries series = {
        {{1, 1}, {5, 5}, {9, 1}},
        {{5, 5}, {kNaN, 5.5}, {5, 6}},
    };
    struct Case {
        const char* name;
        QPointF pointer;
        std::optional<ChartPoint> expected;
    };
    // The pointer at (50, 45) is 5 pixels from (5, 5) in both series and from (5, 6). The NaN
    // point is skipped, and a tie keeps the first point found. With a 12-pixel reach, 1.1 units is
    // 11 pixels and counts, while 1.3 units is 13 pixels and does not.
    const Case cases[] = {
        {"a point held by two series belongs to the first", where.toPixel({5, 5}), ChartPoint{0, 1}},
        {"equally near to three points: the first found", QPointF(50, 45), ChartPoint{0, 1}},
        {"a later series' point when it is nearer", where.toPixel({5, 5.8}), ChartPoint{1, 2}},
        {"11 pixels away is within reach", where.toPixel({1, 2.1}), ChartPoint{0, 0}},
        {"13 pixels away is not", where.toPixel({1, 2.3}), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reach is the last argument, in pixels; the result names a series and an index within
        // it.
        EXPECT_EQ(nearestChartPoint(series, where, c.pointer, 12.0), c.expected);
    }
}

TEST(MyChartTest, DraggingShowsTheNearestPointAndTapsShowOrHide) {
    MyChart chart(optionsWith({{{0, 0}, {5, 8}, {10, 2}}, {{5, 8}, {8, 9}}},
                              {QStringLiteral("Pinion"), QStringLiteral("Gear")}));
    chart.resize(400, 400);
    chart.show();
    // Pointers are aimed through the laid-out chart's own mapping, so they follow its real
    // margins.
    const ChartMapping where = chart.mapping();
    const QPointF far = where.toPixel({2, 6});
    // Small offsets keep each pointer close to a point without landing exactly on it. (5, 8) lies
    // on both series, so the first series wins.
    const QPointF nearShared = where.toPixel({5, 8}) + QPointF(3, 3);
    const QPointF nearSecond = where.toPixel({8, 9}) + QPointF(-2, 4);

    mouse(&chart, QEvent::MouseButtonPress, far, Qt::LeftButton);
    EXPECT_EQ(chart.tooltipPoint(), std::nullopt); // pressing alone shows nothing
    // Moving with the button held re-picks the nearest point on each move.
    mouse(&chart, QEvent::MouseMove, nearShared, Qt::LeftButton);
    EXPECT_EQ(chart.tooltipPoint(), (ChartPoint{0, 1}));
    EXPECT_EQ(chart.tooltipText(), "Pinion\n5 : 8");
    mouse(&chart, QEvent::MouseMove, nearSecond, Qt::LeftButton);
    EXPECT_EQ(chart.tooltipPoint(), (ChartPoint{1, 1}));
    EXPECT_EQ(chart.tooltipText(), "Pinion\n8 : 9"); // no legend: the first name
    // Dragging away from every point clears the tooltip, and releasing there leaves it cleared.
    mouse(&chart, QEvent::MouseMove, far, Qt::LeftButton);
    EXPECT_EQ(chart.tooltipPoint(), std::nullopt);
    mouse(&chart, QEvent::MouseButtonRelease, far, Qt::NoButton);
    EXPECT_EQ(chart.tooltipPoint(), std::nullopt);

    // Without buttons held the pointer only passes over.
    mouse(&chart, QEvent::MouseMove, nearShared, Qt::NoButton);
    EXPECT_EQ(chart.tooltipPoint(), std::nullopt);

    // A press and release at one place count as a tap, which shows the point under it.
    const QPointF onLast = where.toPixel({10, 2});
    mouse(&chart, QEvent::MouseButtonPress, onLast, Qt::LeftButton);
    mouse(&chart, QEvent::MouseButtonRelease, onLast, Qt::NoButton);
    EXPECT_EQ(chart.tooltipPoint(), (ChartPoint{0, 2}));
    EXPECT_EQ(chart.tooltipText(), "Pinion\n10 : 2");
    const QImage withTooltip = chart.grab().toImage();

    mouse(&chart, QEvent::MouseButtonPress, far, Qt::LeftButton);
    mouse(&chart, QEvent::MouseButtonRelease, far, Qt::NoButton);
    EXPECT_EQ(chart.tooltipPoint(), std::nullopt);
    EXPECT_NE(chart.grab().toImage(), withTooltip); // the box is painted by the chart itself

    // Resetting the options first shows that taps still work afterwards. Resetting them again
    // after the tap clears the shown point.
    chart.setOptions(chart.options());
    mouse(&chart, QEvent::MouseButtonPress, onLast, Qt::LeftButton);
    mouse(&chart, QEvent::MouseButtonRelease, onLast, Qt::NoButton);
    chart.setOptions(chart.options());
    EXPECT_EQ(chart.tooltipPoint(), std::nullopt); // new data drops the old point
}

TEST(MyChartGeometryTest, ReductionKeepsEachColumnsExtremesAndTheGaps) {
    // Plot x runs from pixel 10 to 60, so each of the 50 columns is one pixel wide. The y range of
    // -2 to 2 holds all the noise, which stays within plus or minus 1.5.
    const ChartMapping where{{{0, 100, 27.5}, {-2, 2, 1}}, QRectF(10, 20, 50, 100)};
    constexpr int columns = 50;
    // A fixed seed keeps the noise, and so the expected extremes, the same on every run.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> noise(-1.5, 1.5);
    std::vector<Coordinate> points;
    for (int i = 0; i < 20000; ++i)
        points.push_back({100.0 * i / 19999.0, noise(random)});
    // A single gap in the middle splits the series into two polylines, points 0 to 9999 and points
    // 10001 to 19999.
    points[10000] = {kNaN, kNaN};

    const std::vector<QPolygonF> lines = seriesPolylines(points, where, columns);
    ASSERT_EQ(lines.size(), 2u);
    // The ends of each run are kept exactly, so each line starts and finishes on the data's own
    // points.
    EXPECT_EQ(lines[0].front(), where.toPixel(points.front()));
    EXPECT_EQ(lines[0].back(), where.toPixel(points[9999]));
    EXPECT_EQ(lines[1].front(), where.toPixel(points[10001]));
    EXPECT_EQ(lines[1].back(), where.toPixel(points.back()));
    // Each column's run becomes four points at most, and the gap column holds two runs.
    EXPECT_LE(lines[0].size() + lines[1].size(), 4 * (columns + 2));

    // Per column (and side of the gap), the drawn extremes are those of every point in it.
    using Key = std::pair<int, int>;
    std::map<Key, std::pair<double, double>> raw, drawn;
    // Records the lowest and highest pixel y for each key, with both starting at the first value
    // seen.
    const auto note = [](std::map<Key, std::pair<double, double>>& extremes, Key key, double y) {
        auto [at, fresh] = extremes.try_emplace(key, y, y);
        if (!fresh)
            at->second = {std::min(at->second.first, y), std::max(at->second.second, y)};
    };
    const auto columnOf = [&](QPointF pixel) {
        // Subtracts the plot's left edge of 10 and divides by the one-pixel column width.
        return int(std::floor((pixel.x() - 10.0) / (50.0 / columns)));
    };
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 10000)
            continue;
        const QPointF pixel = where.toPixel(points[i]);
        // The key is the side of the gap (0 before, 1 after) plus the column, so a column cut by
        // the gap is compared per side.
        note(raw, {i > 10000, columnOf(pixel)}, pixel.y());
    }
    for (int side = 0; side < 2; ++side) {
        for (const QPointF& pixel : lines[size_t(side)])
            note(drawn, {side, columnOf(pixel)}, pixel.y());
    }
    // Equal maps also mean the drawn points add no column that holds no raw data.
    EXPECT_EQ(drawn, raw);

    // Fewer points than columns are drawn as they are.
    const std::vector<Coordinate> few = {{0, 0}, {50, 1}, {100, -1}};
    // Three points with a column count of 0 still come back as one polyline holding all three.
    ASSERT_EQ(seriesPolylines(few, where, 0).size(), 1u);
    EXPECT_EQ(seriesPolylines(few, where, 0)[0].size(), 3);
}

TEST(MyChartTest, GapsBreakTheLineAndAFlatSeriesRunsThroughTheMiddle) {
    // Flat at y = 5, with a gap between x = 4 and x = 6.
    MyChart chart(optionsWith({{{0, 5}, {4, 5}, {kNaN, kNaN}, {6, 5}, {10, 5}}}));
    chart.resize(300, 300);
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    chart.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);

    const ChartMapping where = chart.mapping();
    // Flat at 5 is widened to 4.5 to 5.5 and then padded, so y = 5 maps to the vertical middle of
    // the plot.
    EXPECT_NEAR(where.toPixel({5, 5}).y(), where.plot.center().y(), 1e-9);
    // Samples the pixel at the line's height: red, with little green and mostly opaque, which
    // tells the stroke apart from the transparent background.
    const auto isLine = [&](double x) {
        const QColor pixel = image.pixelColor(where.toPixel({x, 5}).toPoint());
        return pixel.red() > 200 && pixel.green() < 80 && pixel.alpha() > 200;
    };
    EXPECT_TRUE(isLine(2));
    EXPECT_TRUE(isLine(8));
    // x = 5 lies inside the gap between 4 and 6, so no stroke crosses it.
    EXPECT_FALSE(isLine(5));
}

// Dense stretches are filled as bands rather than stroked; they must cover what the pen would.
TEST(MyChartTest, DenseSeriesLookLikeTheirFullStroke) {
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 0.05);
    struct Case {
        const char* name;
        std::vector<Coordinate> points;
    };
    std::vector<Case> cases(3);
    cases[0].name = "smooth";
    cases[1].name = "noisy";
    cases[2].name = "closed outline";
    // Each case has forty thousand points: two sine periods, one noisy period, and a full circle
    // whose end meets its start.
    for (int i = 0; i < 40000; ++i) {
        const double t = i / 39999.0;
        cases[0].points.push_back({t, std::sin(t * 4.0 * M_PI)});
        cases[1].points.push_back({t, std::sin(t * 2.0 * M_PI) + noise(random)});
        cases[2].points.push_back({std::cos(t * 2.0 * M_PI), std::sin(t * 2.0 * M_PI)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MyChart chart(optionsWith({c.points}));
        chart.resize(600, 600);
        QImage drawn(600, 600, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        chart.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);

        // Every point, stroked as one line with the same pen.
        const ChartMapping where = chart.mapping();
        QImage stroked(600, 600, QImage::Format_ARGB32_Premultiplied);
        stroked.fill(Qt::transparent);
        {
            QPainter painter(&stroked);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setClipRect(where.plot);
            // Width 600 / 250 = 2.4 is the pen width this test expects the 600-pixel chart to use,
            // so both images are stroked alike.
            painter.setPen(chart.options().penOf(0, 600 / 250.0));
            QPolygonF line;
            for (const Coordinate& point : c.points)
                line.append(where.toPixel(point));
            painter.drawPolyline(line);
        }
        // Counts a pixel as ink when it is mostly opaque and clearly red, since every series here
        // is red.
        const auto inked = [](const QImage& image, int x, int y) {
            const QColor pixel = image.pixelColor(x, y);
            return pixel.alpha() > 128 && pixel.red() > 2 * pixel.green() && pixel.red() > 2 * pixel.blue();
        };
        // Differences are measured against the pixels inked in either image, so the empty
        // background does not dilute the ratio.
        int either = 0, differ = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 600; ++x) {
                const bool a = inked(drawn, x, y), b = inked(stroked, x, y);
                either += a || b;
                differ += a != b;
            }
        }
        // Guards against both images being nearly empty, which would make the ratio meaningless.
        ASSERT_GT(either, 1000);
        // Antialiased edges fall either way of the threshold; a misplaced band would not.
        EXPECT_LT(double(differ) / either, 0.06);
    }
}
