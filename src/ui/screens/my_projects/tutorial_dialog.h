#pragma once

#include <QWidget>

class IconButton;
class PageDots;
class PageView;

// The guided tour of the client: nine illustrated steps in a rounded card over a dimmed
// window. It lies over the window as a child widget rather than opening a window of its own,
// so it looks and behaves the same with or without a window manager; a click on the dimmed
// part closes it.
class TutorialDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPageCount = 9;
    static constexpr int kTurnMs = 300;
    static constexpr int kCornerRadius = 10;

    // Covers `host` (normally a top-level window) and follows its size.
    explicit TutorialDialog(QWidget* host);

    // Opens the tutorial over the window holding `from`; it deletes itself when closed.
    static TutorialDialog* open(QWidget* from);

    // The page shown: the view's position rounded to the nearest page.
    int currentIndex() const { return m_index; }
    qreal scrollPosition() const;
    // Moves the page view to a page or part of a page turn, as a swipe would.
    void setScrollPosition(qreal position);
    void turnBack();
    void turnForward();

    QRect cardGeometry() const;

signals:
    void currentIndexChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildCard();
    void followView(qreal position);
    void render();

    QWidget* m_card = nullptr;
    PageView* m_pages = nullptr;
    IconButton* m_back = nullptr;
    IconButton* m_forward = nullptr;
    PageDots* m_dots = nullptr;
    int m_index = 0;
    bool m_pressedOutside = false;
};
