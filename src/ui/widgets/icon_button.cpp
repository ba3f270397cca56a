/*
 * Paints a tool button by hand: a tinted icon from Icons::pixmap, optional text to its right, and
 * a translucent veil while the button is pressed, hovered or focused. Every colour comes from the
 * palette role given at construction, using the Disabled group while the button is disabled.
 * sizeHint fits the icon and its padding and widens for text. setDecorative switches off hover,
 * focus and mouse input together.
 */
#include "widgets/icon_button.h"

#include "widgets/icons.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kIcon = 24;
constexpr int kPadding = 8;
constexpr int kTextGap = 8;

} // namespace

IconButton::IconButton(const QString& iconName, QPalette::ColorRole role, QWidget* parent)
    : QToolButton(parent), m_iconName(iconName), m_role(role) {
    setAutoRaise(true);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    QFont font = this->font();
    font.setPixelSize(15);
    font.setWeight(QFont::Medium);
    setFont(font);
}

void IconButton::setDecorative(bool decorative) {
    setAttribute(Qt::WA_TransparentForMouseEvents, decorative);
    setAttribute(Qt::WA_Hover, !decorative);
    setFocusPolicy(decorative ? Qt::NoFocus : Qt::TabFocus);
    setCursor(decorative ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

QSize IconButton::sizeHint() const {
    // An icon alone gives 24 + 2*8 = 40 px square. With a 30 px text the width is 8+24+8+30+8+4 =
    // 82.
    const int side = kIcon + 2 * kPadding;
    if (text().isEmpty())
        return {side, side};
    const int textWidth = fontMetrics().horizontalAdvance(text());
    return {kPadding + kIcon + kTextGap + textWidth + kPadding + 4, side};
}

void IconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, m_role);

    // A soft veil of the ink colour shows hover and press, as on a flat bar.
    const bool hovered = testAttribute(Qt::WA_Hover) && underMouse();
    if (isDown() || hovered || hasFocus()) {
        QColor veil = ink;
        // A press draws the veil at twice the strength of hover or focus.
        veil.setAlphaF(isDown() ? 0.20f : 0.10f);
        QPainterPath shape;
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        // Icon-only buttons get a radius of half their height, making a round shape. Buttons with
        // text get 8 px corners.
        const qreal radius = text().isEmpty() ? box.height() / 2.0 : 8.0;
        shape.addRoundedRect(box, radius, radius);
        painter.fillPath(shape, veil);
    }

    const int top = (height() - kIcon) / 2;
    // The icon is centred when it stands alone, and sits at the left padding when text follows it.
    const int left = text().isEmpty() ? (width() - kIcon) / 2 : kPadding;
    painter.drawPixmap(left, top, Icons::pixmap(m_iconName, ink, kIcon, devicePixelRatioF()));
    if (!text().isEmpty()) {
        painter.setPen(ink);
        const QRect textBox(left + kIcon + kTextGap, 0, width() - left - kIcon - kTextGap, height());
        painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft, text());
    }
}
