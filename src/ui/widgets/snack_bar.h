#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

// A short message at the bottom of the window that goes away by itself. A new message
// replaces the one shown.
class SnackBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 4000;

    static SnackBar* show(QWidget* place, const QString& text);
    // The message shown over the window of `place`, or nullptr.
    static SnackBar* current(QWidget* place);

    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SnackBar(QWidget* window, const QString& text);
    void place();

    QLabel* m_label;
    QTimer m_timer;
};
