#include "screens/login/login_button.h"

#include "app/app_colors.h"

#include <QPainter>
#include <QPainterPath>

LoginButton::LoginButton(QWidget* parent) : QPushButton(QStringLiteral("Login"), parent) {
    setObjectName(QStringLiteral("login-button"));
    setFixedSize(200, 50);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // Reached with Tab; a click does not leave a focus ring behind.
    setFocusPolicy(Qt::TabFocus);
    // Return in a field must not press it: it is never a default button.
    setAutoDefault(false);
    setDefault(false);
    QFont font = this->font();
    font.setPixelSize(18);
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    setFont(font);
}

void LoginButton::paintEvent(QPaintEvent*) {
    const AppColors& colors = AppColors::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QColor fill = colors.primary;
    if (isDown()) {
        fill = fill.darker(115);
    } else if (underMouse()) {
        fill = fill.lighter(112);
    }
    const QRectF box = QRectF(rect()).adjusted(1, 2, -1, -2);
    // A faint shadow lifts the button off the page.
    QPainterPath shadow;
    shadow.addRoundedRect(box.translated(0, 1.5), 12, 12);
    painter.fillPath(shadow, QColor(0, 0, 0, isDown() ? 20 : 45));
    QPainterPath shape;
    shape.addRoundedRect(box, 12, 12);
    painter.fillPath(shape, fill);
    if (hasFocus()) {
        painter.setPen(QPen(colors.onPrimary, 1.5, Qt::DotLine));
        painter.drawRoundedRect(box.adjusted(4, 4, -4, -4), 9, 9);
    }
    painter.setPen(colors.onPrimary);
    painter.drawText(box, Qt::AlignCenter, text());
}
