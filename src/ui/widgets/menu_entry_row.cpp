/*
 * Lays out a menu row whose left margin reserves room for the icon, which paintEvent draws
 * directly rather than through a child widget. setText() creates the label on first use and only
 * then makes the row focusable and clickable; every interaction handler checks m_label, so a row
 * given only a control through setControl() never highlights or emits activated.
 */
#include "widgets/menu_entry_row.h"

#include "widgets/icons.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kIcon = 22;
constexpr int kLeft = 14;
constexpr int kGap = 14;
constexpr int kHeight = 48;

} // namespace

MenuEntryRow::MenuEntryRow(const QString& iconName, QWidget* parent) : QWidget(parent), m_iconName(iconName) {
    setMinimumWidth(230);
    m_row = new QHBoxLayout(this);
    // Left margin = 14 + 22 + 14 = 50 px, so the text or control starts just past the painted
    // icon.
    m_row->setContentsMargins(kLeft + kIcon + kGap, 6, 14, 6);
    QFont font = this->font();
    font.setPixelSize(15);
    setFont(font);
}

void MenuEntryRow::setText(const QString& text) {
    if (!m_label) {
        m_label = new QLabel(this);
        m_row->addWidget(m_label, 1);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }
    m_label->setText(text);
}

void MenuEntryRow::setControl(QWidget* control) {
    control->setParent(this);
    m_row->addWidget(control, 1);
}

QSize MenuEntryRow::sizeHint() const {
    // Width comes from the layout; height is fixed at 48 px whatever the contents.
    return {QWidget::sizeHint().width(), kHeight};
}

void MenuEntryRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_label && (m_hovered || hasFocus())) {
        QColor veil = palette().color(QPalette::Highlight);
        veil.setAlphaF(0.14f);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(4, 1, -4, -1), 6, 6);
        painter.fillPath(shape, veil);
    }
    const QColor ink = palette().color(QPalette::WindowText);
    // Centres the 22 px icon vertically: in a 48 px row it sits at y = 13.
    painter.drawPixmap(kLeft, (height() - kIcon) / 2,
                       Icons::pixmap(m_iconName, ink, kIcon, devicePixelRatioF()));
}

void MenuEntryRow::mouseReleaseEvent(QMouseEvent* event) {
    // Only a release still inside the row counts, so dragging off the row before letting go
    // cancels the click.
    if (m_label && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit activated();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void MenuEntryRow::keyPressEvent(QKeyEvent* event) {
    if (m_label &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        emit activated();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MenuEntryRow::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void MenuEntryRow::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}
