#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// An indeterminate circular progress indicator: an arc that spins while it grows and
// shrinks. It only animates while visible.
class CircularProgressIndicator : public QWidget {
    Q_OBJECT
public:
    explicit CircularProgressIndicator(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {40, 40}; }
    bool isAnimating() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
};
