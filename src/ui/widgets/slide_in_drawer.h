#pragma once

#include <QPointer>
#include <QWidget>

class QPropertyAnimation;

// A panel that slides in from the left edge of its host over a dimmed backdrop. A click on
// the backdrop or Escape closes it. The panel's content is handed in on every opening and
// destroyed once the panel has slid out, so each opening starts afresh.
class SlideInDrawer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal position READ position WRITE setPosition)
public:
    static constexpr int kMaxWidth = 300;
    static constexpr int kDurationMs = 250;

    // Covers the whole host and follows its size; hidden until opened.
    explicit SlideInDrawer(QWidget* host);

    // Takes `content` over and slides the panel in. While already open the content is discarded.
    void open(QWidget* content);
    // Slides the panel out.
    void close();

    // Open or opening; false once closing has started.
    bool isOpen() const { return m_open; }
    QWidget* panel() const { return m_panel; }
    QWidget* content() const { return m_content; }

    // 0 hidden, 1 fully in.
    qreal position() const { return m_position; }
    void setPosition(qreal position);

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void slideTo(qreal target);
    void finishSlide();
    void placePanel();
    int panelWidth() const;

    QWidget* m_panel;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_focusBefore;
    QPropertyAnimation* m_slide;
    qreal m_position = 0.0;
    bool m_open = false;
};
