/*
 * Builds a full-window dimming layer as a child of the opening widget's top-level window, places
 * the card centred or as a bottom sheet, and keeps that placement in step with window resizes
 * through an event filter. Input stays on the overlay: clicks outside the card and Escape go to
 * dismiss(), Enter presses the card's default button, and focus escaping to the page below is
 * pulled back by the newest overlay. closeOverlay() marks the overlay closing, which drops it from
 * openOver() and silences the focus guard before deletion.
 */
#include "widgets/modal_overlay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kDialogMargin = 24;

} // namespace

ModalOverlay::ModalOverlay(QWidget* place, QWidget* card, Placement placement, bool dismissible)
    : QWidget(place->window()), m_card(card), m_placement(placement), m_dismissible(dismissible) {
    setObjectName(QStringLiteral("modal-overlay"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    card->setParent(this);
    parentWidget()->installEventFilter(this);
    // A dialog about a page means nothing once the page is gone (a restart, a replacement).
    connect(place, &QObject::destroyed, this, [this] { closeOverlay(); });
    setGeometry(parentWidget()->rect());
    placeCard();
    show();
    raise();
    // With no focused widget in the card the overlay takes focus itself, so keys reach
    // keyPressEvent.
    if (!card->focusWidget()) setFocus();
    // Keyboard focus stays inside the newest overlay: Tab must not reach the page below.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (m_closing || !now || now == this || isAncestorOf(now) || now->window() != window()) return;
        const QList<ModalOverlay*> open = openOver(this);
        // Only the newest open overlay reclaims focus; older ones beneath it stay quiet, so two
        // overlays never fight over it.
        if (open.isEmpty() || open.last() != this) return;
        // Deferred: focus cannot be moved from inside its own change notification.
        QTimer::singleShot(0, this, [this] {
            if (!m_closing) setFocus();
        });
    });
}

QList<ModalOverlay*> ModalOverlay::openOver(QWidget* place) {
    QList<ModalOverlay*> open;
    if (!place) return open;
    for (QObject* child : place->window()->children()) {
        auto* overlay = qobject_cast<ModalOverlay*>(child);
        if (overlay && !overlay->m_closing) open.append(overlay);
    }
    return open;
}

void ModalOverlay::setSheetFraction(double fraction) {
    // Bounds default to 0.5 and 0.9, so asking for 0.95 gives 0.9.
    m_fraction = std::clamp(fraction, m_minFraction, m_maxFraction);
    placeCard();
}

void ModalOverlay::setSheetBounds(double minimum, double maximum) {
    m_minFraction = minimum;
    m_maxFraction = maximum;
    setSheetFraction(m_fraction);
}

void ModalOverlay::dismiss() {
    if (!m_dismissible || m_closing) return;
    emit dismissed();
    closeOverlay();
}

void ModalOverlay::closeOverlay() {
    if (m_closing) return;
    // Set first so a second call, or the focus guard's deferred callback, does nothing.
    m_closing = true;
    hide();
    emit closed();
    deleteLater();
}

void ModalOverlay::placeCard() {
    const QRect area = rect();
    if (m_placement == Placement::Bottom) {
        // For a 1000×800 window at fraction 0.8 the card is 640 high at y = 160, and 900 wide at x
        // = 50.
        const int height = int(area.height() * m_fraction);
        const int width = std::min(area.width(), 900);
        m_card->setGeometry((area.width() - width) / 2, area.height() - height, width, height);
        return;
    }
    QSize size = m_card->sizeHint().expandedTo(m_card->minimumSizeHint());
    // Centred cards keep at least 24 px from each window edge, shrinking below their size hint if
    // needed.
    size = size.boundedTo(area.size() - QSize(2 * kDialogMargin, 2 * kDialogMargin));
    m_card->setGeometry(QRect(QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size));
}

void ModalOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 110));
}

void ModalOverlay::mousePressEvent(QMouseEvent* event) {
    if (!m_card->geometry().contains(event->position().toPoint())) dismiss();
    event->accept(); // never reaches the page below
}

void ModalOverlay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The card's default button answers Enter, as in a dialog window.
        for (QPushButton* button : m_card->findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isEnabled()) {
                button->click();
                event->accept();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

bool ModalOverlay::eventFilter(QObject* watched, QEvent* event) {
    // The overlay covers its parent window, so its geometry and the card's placement follow that
    // window's size.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        placeCard();
    }
    return QWidget::eventFilter(watched, event);
}

void ModalOverlay::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeCard();
}
