/*
 * Draws the form drop-down by hand on top of QComboBox. It uses the same FieldOutline as the line
 * edits and shows the selected text, or the placeholder, elided so it stays clear of the chevron.
 * The chevron takes the focus colour while focused. setError only stores the flag and repaints,
 * and wheel events are passed on to the parent.
 */
#include "widgets/field_dropdown.h"

#include "widgets/field_line_edit.h"

#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

namespace {

constexpr int kHeight = 30;
constexpr int kPadding = 10;
constexpr int kArrow = 10;
constexpr int kFontSize = 14;

} // namespace

FieldDropdown::FieldDropdown(QWidget* parent) : QComboBox(parent) {
    setFixedHeight(kHeight);
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    setPlaceholderText(QStringLiteral("Select a value"));
    QFont font = this->font();
    font.setPixelSize(kFontSize);
    setFont(font);
}

void FieldDropdown::setError(bool error) {
    if (error == m_error)
        return;
    m_error = error;
    update();
}

QString FieldDropdown::shownText() const {
    // currentIndex is -1 after clear() or setCurrentIndex(-1), which is exactly when the
    // placeholder stands in for a selection.
    return currentIndex() < 0 ? placeholderText() : currentText();
}

void FieldDropdown::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const bool focused = hasFocus();

    const FieldOutline outline = FieldOutline::of(QRectF(rect()), pal, m_error, focused);
    painter.fillPath(outline.shape, pal.color(QPalette::Active, QPalette::Window));
    painter.setPen(outline.pen);
    painter.drawPath(outline.shape);

    const QColor ink = pal.color(QPalette::Active, QPalette::Text);
    const QColor hint = pal.color(QPalette::Active, QPalette::PlaceholderText);
    // The text stops before the chevron. For a 200 px wide box it spans x 10 to 170, leaving 30 px
    // for padding, the 10 px arrow and padding again.
    const QRect textBox = rect().adjusted(kPadding, 0, -(2 * kPadding + kArrow), 0);
    painter.setPen(currentIndex() < 0 ? hint : ink);
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(shownText(), Qt::ElideRight, textBox.width()));

    // A small downward chevron at the right end.
    const qreal cx = rect().right() - kPadding - kArrow / 2.0;
    // The chevron spans cy ± kArrow/4, so it is 10 px wide and 5 px high.
    const qreal cy = rect().center().y() + 1.0;
    QPainterPath chevron;
    chevron.moveTo(cx - kArrow / 2.0, cy - kArrow / 4.0);
    chevron.lineTo(cx, cy + kArrow / 4.0);
    chevron.lineTo(cx + kArrow / 2.0, cy - kArrow / 4.0);
    painter.setPen(QPen(focused ? outline.pen.color() : hint, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(chevron);
}

void FieldDropdown::wheelEvent(QWheelEvent* event) {
    // An ignored wheel event propagates to the parent, so an enclosing scroll area scrolls instead
    // of the selection changing.
    event->ignore();
}
