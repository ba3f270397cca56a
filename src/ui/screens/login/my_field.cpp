/*
 * Gives the sign-in fields their shared look on top of QLineEdit. A rounded filled box with an
 * outline and a leading icon is painted first. The line edit then paints only its text, hint and
 * cursor over it, since its own frame is off and its base colour is transparent.
 */
#include "screens/login/my_field.h"

#include "app/app_colors.h"
#include "widgets/icons.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 60;
constexpr int kIcon = 24;
constexpr int kIconLeft = 16;
constexpr qreal kRadius = 12.0;

} // namespace

MyField::MyField(const QString& iconName, const QString& hint, QWidget* parent)
    : QLineEdit(parent), m_iconName(iconName) {
    setPlaceholderText(hint);
    setFixedSize(kWidth, kHeight);
    setFrame(false);
    QFont font = this->font();
    font.setPixelSize(20);
    setFont(font);
    // The left margin clears the icon: 16 + 24 + 12 = 52 px, so the text starts 12 px to the right
    // of the icon.
    setTextMargins(kIconLeft + kIcon + 12, 0, 16, 0);
    // The background is painted below; the line edit itself draws only text and cursor.
    QPalette transparent = palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparent);
}

void MyField::paintEvent(QPaintEvent* event) {
    {
        const AppColors& colors = AppColors::current();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool focused = hasFocus();
        const qreal pen = focused ? 2.0 : 1.0;
        // The box is inset by half the pen width so the stroke stays inside the widget: 1 px on
        // each side when focused, 0.5 px when not.
        const QRectF box = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
        QPainterPath shape;
        shape.addRoundedRect(box, kRadius, kRadius);
        painter.fillPath(shape, colors.fieldFill);
        painter.setPen(QPen(focused ? colors.primary : colors.outline, pen));
        painter.drawPath(shape);

        QColor ink = focused ? colors.primary : palette().color(QPalette::PlaceholderText);
        // Centres the icon vertically: (60 - 24) / 2 = 18 px from the top.
        painter.drawPixmap(kIconLeft, (height() - kIcon) / 2,
                           Icons::pixmap(m_iconName, ink, kIcon, devicePixelRatioF()));
    }
    QLineEdit::paintEvent(event);
}
