#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// An indeterminate linear progress bar: two strokes of the primary colour that run across a
// pale track. While it is not running it paints nothing and its timer stands still.
class LinearProgressIndicator : public QWidget {
    Q_OBJECT
public:
    explicit LinearProgressIndicator(QWidget* parent = nullptr);

    void setRunning(bool running);
    bool isAnimating() const { return m_timer.isActive(); }

    QSize sizeHint() const override { return {160, 4}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void syncTimer();

    bool m_running = false;
    QTimer m_timer;
    QElapsedTimer m_clock;
};
