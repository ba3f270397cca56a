#include "widgets/field_dropdown.h"

#include "app/app_colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

namespace {

constexpr int kHeight = 30;
constexpr int kPadding = 10;
constexpr int kArrow = 10;
constexpr int kFontSize = 14;
constexpr qreal kRadius = 4.0;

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
    return currentIndex() < 0 ? placeholderText() : currentText();
}

void FieldDropdown::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const bool focused = hasFocus();

    QColor stroke = AppColors::current().outline;
    if (m_error)
        stroke = pal.color(QPalette::Active, QPalette::BrightText);
    else if (focused)
        stroke = pal.color(QPalette::Active, QPalette::Highlight);
    const qreal width = (m_error || focused) ? 2.0 : 1.0;
    const QRectF box = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, kRadius, kRadius);
    painter.fillPath(shape, pal.color(QPalette::Active, QPalette::Window));
    painter.setPen(QPen(stroke, width));
    painter.drawPath(shape);

    const QColor ink = pal.color(QPalette::Active, QPalette::Text);
    const QColor hint = pal.color(QPalette::Active, QPalette::PlaceholderText);
    const QRect textBox = rect().adjusted(kPadding, 0, -(2 * kPadding + kArrow), 0);
    painter.setPen(currentIndex() < 0 ? hint : ink);
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(shownText(), Qt::ElideRight, textBox.width()));

    // A small downward chevron at the right end.
    const qreal cx = rect().right() - kPadding - kArrow / 2.0;
    const qreal cy = rect().center().y() + 1.0;
    QPainterPath chevron;
    chevron.moveTo(cx - kArrow / 2.0, cy - kArrow / 4.0);
    chevron.lineTo(cx, cy + kArrow / 4.0);
    chevron.lineTo(cx + kArrow / 2.0, cy - kArrow / 4.0);
    painter.setPen(QPen(focused ? stroke : hint, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(chevron);
}

void FieldDropdown::wheelEvent(QWheelEvent* event) {
    event->ignore();
}
