// Renders a result chart of four 100 000-point series into a 1000 x 1000 image, the way a
// results panel repaints it (a tooltip drag repaints on every pointer move), and sets it
// against one antialiased polyline of 2 000 points drawn with the same pen in the same run.
#include "widgets/charts/my_chart.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

// Side in pixels of both the chart and every image it is drawn into; each chart holds kSeries ×
// kPoints = 400 000 points.
constexpr int kSide = 1000;
constexpr int kSeries = 4;
constexpr int kPoints = 100000;

// Milliseconds written by each benchmark and read by main once all have run; a benchmark left out
// of the run keeps its fields at 0.
struct Figures {
    // One render timed on its own, before the benchmark loop, so the first paint after building
    // and sizing the chart is kept apart from repeated ones.
    double firstFrameMs = 0.0;
    double frameMs = 0.0;   // repaint of an unchanged chart
    double redrawMs = 0.0;  // everything drawn again from the reduced lines (new colours)
    double rebuildMs = 0.0; // new options: the series reduced again, then drawn
    double dashedRedrawMs = 0.0;
    double polylineMs = 0.0;
} figures;

// Result panels draw solid lines; dashes belong to the geometry plot's circles, measured apart.
MyChartOptions benchOptions(bool dashed = false) {
    // Held by shared pointer, so a copy of the options copies the pointer and not the 400 000
    // points.
    auto series = std::make_shared<ChartSeries>();
    // Fixed seed: every run and every benchmark gets the same noisy data.
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0.0, 0.05);
    for (int s = 0; s < kSeries; ++s) {
        std::vector<Coordinate> points;
        points.reserve(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            // x runs from 0 exactly (i = 0) to 360 exactly (i = kPoints − 1).
            const double x = 360.0 * i / (kPoints - 1);
            // Series s is a sine of amplitude 1, 1.25, 1.5 or 1.75, shifted 30° per series, plus
            // noise of deviation 0.05; for s = 2 and x = 60 the noiseless value is 1.5 · sin 120°
            // ≈ 1.299.
            points.push_back({x, (1.0 + 0.25 * s) * std::sin((x + 30.0 * s) * M_PI / 180.0) + noise(random)});
        }
        series->push_back(std::move(points));
    }
    MyChartOptions options;
    options.xTitle = QStringLiteral("[deg]");
    options.yTitle = QStringLiteral("[mm]");
    options.series = std::move(series);
    options.colors = {Qt::blue, Qt::red, Qt::darkGreen, Qt::magenta};
    options.showLegend = true;
    options.names = {QStringLiteral("Pinion"), QStringLiteral("Gear"), QStringLiteral("Base"),
                     QStringLiteral("Pitch")};
    // Only the last two series get dash arrays; the nullopt entries keep the first two solid.
    if (dashed)
        options.dashArrays = {std::nullopt, std::nullopt, std::vector<double>{4, 10},
                              std::vector<double>{4, 3, 0.5, 4}};
    return options;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Times only step() in each iteration, by steady clock, and returns the mean in ms; with zero
// iterations it returns 0 instead of dividing by zero.
template <class Step> double timeLoop(benchmark::State& state, Step step) {
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        total += msSince(start);
    }
    return state.iterations() > 0 ? total / double(state.iterations()) : 0.0;
}

void chartFrame(benchmark::State& state) {
    // Built once; the loop repaints this same chart with nothing changed.
    MyChart chart(benchOptions());
    chart.resize(kSide, kSide);
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    const auto first = std::chrono::steady_clock::now();
    chart.render(&image);
    figures.firstFrameMs = msSince(first);
    figures.frameMs = timeLoop(state, [&] { chart.render(&image); });
}

// Shared by the solid and the dashed case; the untimed render before the loop keeps the first
// paint out of the mean.
double redraw(benchmark::State& state, bool dashed) {
    MyChart chart(benchOptions(dashed));
    chart.resize(kSide, kSide);
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    chart.render(&image);
    // Two palettes that differ only in WindowText. ++turn % 2 gives 1, 0, 1, …, so no two renders
    // in a row use the same palette.
    QPalette palettes[2] = {chart.palette(), chart.palette()};
    palettes[1].setColor(QPalette::WindowText, Qt::darkGray);
    int turn = 0;
    return timeLoop(state, [&] {
        chart.setPalette(palettes[++turn % 2]);
        chart.render(&image);
    });
}

void chartRedraw(benchmark::State& state) {
    figures.redrawMs = redraw(state, false);
}
void chartRedrawDashed(benchmark::State& state) {
    figures.dashedRedrawMs = redraw(state, true);
}

void chartRebuild(benchmark::State& state) {
    // Built once outside the loop, so generating 400 000 noisy sines is never timed, only
    // setOptions and render.
    const MyChartOptions options = benchOptions();
    MyChart chart(options);
    chart.resize(kSide, kSide);
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    // Untimed first paint, as in the other chart benchmarks.
    chart.render(&image);
    figures.rebuildMs = timeLoop(state, [&] {
        chart.setOptions(options); // shares the points, reduces them again
        chart.render(&image);
    });
}

void polyline2000(benchmark::State& state) {
    // The baseline: no chart, only a QPainter on an image of the same size.
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPolygonF line;
    // x runs from 50 to 50 + 0.45 · 1999 = 949.55; y covers one sine period between 100 and 900.
    for (int i = 0; i < 2000; ++i) {
        line.append(QPointF(50.0 + 0.45 * i, 500.0 + 400.0 * std::sin(i * 2.0 * M_PI / 2000.0)));
    }
    const MyChartOptions options = benchOptions();
    // The painter stays open across all iterations and the image is never cleared, so each
    // iteration costs one drawPolyline only.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The chart's own pen for series 0, with kSide / 250 = 4.0 as second argument, so both sides
    // of the comparison draw with one pen.
    painter.setPen(options.penOf(0, kSide / 250.0));
    figures.polylineMs = timeLoop(state, [&] { painter.drawPolyline(line); });
}

} // namespace

// Each benchmark runs for at least one second and reports in milliseconds.
BENCHMARK(chartFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(chartRedraw)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(chartRedrawDashed)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(chartRebuild)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(polyline2000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
    // Offscreen unless the caller chose a platform, so the run starts without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Time as a multiple of the polyline's: 12 ms against 0.8 ms prints 15.0x; 0 when the polyline
    // benchmark did not run.
    const auto ratio = [](double ms) { return figures.polylineMs > 0.0 ? ms / figures.polylineMs : 0.0; };
    std::printf("2000-point polyline ms: %.3f\n", figures.polylineMs);
    std::printf("first frame ms: %.3f (%.1fx polyline)\n", figures.firstFrameMs, ratio(figures.firstFrameMs));
    std::printf("redraw from reduced lines ms: %.3f (%.1fx polyline)\n", figures.redrawMs,
                ratio(figures.redrawMs));
    std::printf("redraw, two series dashed, ms: %.3f (%.1fx polyline)\n", figures.dashedRedrawMs,
                ratio(figures.dashedRedrawMs));
    std::printf("rebuild with new options ms: %.3f (%.1fx polyline)\n", figures.rebuildMs,
                ratio(figures.rebuildMs));
    std::printf("frame / polyline: %.2f\n", ratio(figures.frameMs));
    std::printf("chart frame ms: %.3f\n", figures.frameMs);
    return 0;
}
