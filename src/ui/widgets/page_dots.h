#pragma once

#include <QList>
#include <QWidget>

// A row of page dots under a page view. It follows a fractional page position, so the dot
// of the page being approached grows and takes the accent colour while the view moves, and
// when there are more pages than visible dots the row slides to keep the current one in view.
class PageDots : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDotSize = 8;
    static constexpr int kGap = 8;
    static constexpr qreal kCurrentScale = 1.3;

    explicit PageDots(int count = 0, int maxVisible = 5, QWidget* parent = nullptr);

    int count() const { return m_count; }

    // Pages are numbered from 0; values between two pages are parts of a page turn.
    void setPosition(qreal position);
    qreal position() const { return m_position; }
    int currentIndex() const;

    // The pages whose dots are drawn at the current position, in order.
    QList<int> visibleDots() const;
    // Where a page's dot is drawn; empty when it is scrolled out of the row.
    QRectF dotRect(int page) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int shownSlots() const;
    qreal firstSlot() const;
    // 1 for a dot fully in the row, falling to 0 as it slides out at either end.
    qreal presence(int page) const;

    int m_count;
    int m_maxVisible;
    qreal m_position = 0.0;
};
