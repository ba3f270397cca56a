#pragma once

#include "widgets/charts/chart_geometry.h"
#include "widgets/charts/my_chart_options.h"

#include <QImage>
#include <QWidget>

#include <optional>
#include <vector>

// A line chart of result series that paints itself. It takes the largest square that fits,
// scales its axes from the data, and shows a point's values on a tap or while the pointer is
// dragged along the lines. Large series are reduced to what the plot's pixels can show, once
// per size and options, so repaints stay cheap.
class MyChart : public QWidget {
    Q_OBJECT
public:
    explicit MyChart(QWidget* parent = nullptr);
    explicit MyChart(MyChartOptions options, QWidget* parent = nullptr);

    void setOptions(MyChartOptions options);
    const MyChartOptions& options() const { return m_options; }
    bool isLegendShown() const;

    // Where the data sits in the widget at its present size.
    ChartMapping mapping() const;
    // The point whose tooltip is shown, if any, and the tooltip's text.
    std::optional<ChartPoint> tooltipPoint() const { return m_tooltip; }
    QString tooltipText() const;

    // How near (logical pixels) the pointer must come to a point to show it.
    static constexpr double kPickDistance = 12.0;

    QSize sizeHint() const override { return {400, 400}; }
    QSize minimumSizeHint() const override { return {120, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Layout;
    Layout layoutFor(QSizeF size) const;
    void paintStatic(QPainter& painter, const Layout& layout);
    void paintSeries(QPainter& painter, const Layout& layout);
    void paintTooltip(QPainter& painter, const Layout& layout) const;
    void ensureLines(const Layout& layout, qreal pixelRatio);
    void pickAt(QPointF position);

    MyChartOptions m_options;
    ChartAxes m_axes;
    quint64 m_generation = 0;

    // The reduced shapes of every series, valid for one plot rectangle, pixel ratio and options.
    struct Lines {
        QRectF plot;
        qreal pixelRatio = 0.0;
        quint64 generation = 0;
        std::vector<SeriesShapes> series;
    };
    Lines m_lines;
    // Everything but the tooltip, drawn once per size, options and look.
    QImage m_layer;
    quint64 m_layerGeneration = 0;

    std::optional<ChartPoint> m_tooltip;
    QPointF m_pressAt;
    bool m_pressed = false;
    bool m_dragging = false;
};
