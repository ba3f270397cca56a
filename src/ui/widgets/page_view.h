#pragma once

#include <QEasingCurve>
#include <QList>
#include <QWidget>

#include <algorithm>

class QVariantAnimation;

// Pages side by side in a horizontal strip, one page wide on screen. The strip follows a
// mouse drag and settles on the nearest page when the button is released; code can turn
// pages with an animation or set a fractional position directly.
class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    // The view takes ownership of the page.
    void addPage(QWidget* page);
    int count() const { return static_cast<int>(m_pages.size()); }
    QWidget* page(int index) const { return m_pages.value(index); }

    // In pages: 0 shows the first page, 1.5 half of the second and half of the third.
    qreal position() const { return m_position; }
    // Stops any page turn and jumps; the position is kept within the first and last page.
    void setPosition(qreal position);
    // The page shown: the position rounded to the nearest page.
    int currentIndex() const;

    void animateToPage(int index, int durationMs);
    bool isAnimating() const;
    void setEasingCurve(const QEasingCurve& curve) { m_easing = curve; }

signals:
    void positionChanged(qreal position);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void moveTo(qreal position);
    void layoutPages();
    void stopAnimation();
    qreal lastPosition() const { return std::max(0, count() - 1); }

    QList<QWidget*> m_pages;
    qreal m_position = 0.0;
    QVariantAnimation* m_animation;
    QEasingCurve m_easing{QEasingCurve::OutCubic};

    // A press arms a drag; it starts once the mouse has moved far enough to not be a click.
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressPoint;
    qreal m_pressPosition = 0.0;
};
