#pragma once

#include <QPointer>
#include <QWidget>

// A layer over the whole window that dims the page, holds one card and keeps input away from
// what lies below. Dialogs, the saved-projects sheet and the modal wait are built on it. It
// closes itself when the page that opened it goes away.
class ModalOverlay : public QWidget {
    Q_OBJECT
public:
    enum class Placement { Centre, Bottom };

    // `place` is any widget of the page that opens the overlay; the card becomes a child.
    ModalOverlay(QWidget* place, QWidget* card, Placement placement, bool dismissible);

    QWidget* card() const { return m_card; }
    bool isDismissible() const { return m_dismissible; }

    // Bottom sheets: the share of the window's height the card takes, kept between the bounds.
    void setSheetFraction(double fraction);
    double sheetFraction() const { return m_fraction; }
    void setSheetBounds(double minimum, double maximum);

    // A tap outside the card or Escape: closes a dismissible overlay and reports it.
    void dismiss();
    // Removes the overlay (deleted later); `closed` is emitted once.
    void closeOverlay();

    // The overlays open over the window of `place`, the newest last.
    static QList<ModalOverlay*> openOver(QWidget* place);

signals:
    void dismissed();
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeCard();

    QWidget* m_card;
    Placement m_placement;
    bool m_dismissible;
    bool m_closing = false;
    double m_fraction = 0.8;
    double m_minFraction = 0.5;
    double m_maxFraction = 0.9;
};
