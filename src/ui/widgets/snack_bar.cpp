/*
 * Shows a short message over the bottom of a top-level window and deletes it after kDurationMs.
 * show removes any bar that current finds among the window's direct children and then builds a new
 * one. The constructor starts the timer, places the bar and raises it. The event filter on the
 * window places the bar again on resize and raises it again when children are added.
 */
#include "widgets/snack_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

SnackBar::SnackBar(QWidget* window, const QString& text) : QWidget(window) {
    setObjectName(QStringLiteral("snack-bar"));
    // Clicks pass through to whatever lies under the message.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 12, 20, 12);
    m_label = new QLabel(text, this);
    m_label->setObjectName(QStringLiteral("snack-bar-text"));
    m_label->setWordWrap(true);
    QPalette ink = m_label->palette();
    ink.setColor(QPalette::WindowText, QColor(0xf2, 0xf2, 0xf2));
    m_label->setPalette(ink);
    QFont font = m_label->font();
    font.setPixelSize(14);
    m_label->setFont(font);
    row->addWidget(m_label);
    window->installEventFilter(this);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDurationMs);
    // The single shot deletes the bar itself; the timer is a member, so it goes with it.
    connect(&m_timer, &QTimer::timeout, this, &QObject::deleteLater);
    m_timer.start();
    place();
    // Qualified because the static show(QWidget*, const QString&) hides QWidget::show.
    QWidget::show();
    raise();
}

SnackBar* SnackBar::show(QWidget* place, const QString& text) {
    if (!place) return nullptr;
    QWidget* window = place->window();
    if (SnackBar* shown = current(place)) {
        shown->hide();
        shown->setObjectName(QString()); // gone for finders until it is deleted
        shown->deleteLater();
    }
    return new SnackBar(window, text);
}

SnackBar* SnackBar::current(QWidget* place) {
    if (!place) return nullptr;
    // Only direct children of the window are searched, and the first bar still named "snack-bar"
    // wins.
    for (QObject* child : place->window()->children()) {
        auto* bar = qobject_cast<SnackBar*>(child);
        if (bar && bar->objectName() == QLatin1String("snack-bar")) return bar;
    }
    return nullptr;
}

QString SnackBar::text() const {
    return m_label->text();
}

void SnackBar::place() {
    const QRect area = parentWidget()->rect();
    // The bar keeps 16 pixels on each side and is at most 640 wide; in a 500-pixel window it is
    // 468 wide at x 16, with its bottom 16 pixels above the window's bottom.
    const int width = std::min(area.width() - 32, 640);
    // The layout's height for the width follows the wrapped label; when it gives no value, the
    // size hint's height is used.
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    setGeometry((area.width() - width) / 2, area.height() - height - 16, width, height);
    raise();
}

void SnackBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 6, 6);
    painter.fillPath(shape, QColor(0x32, 0x32, 0x36));
}

bool SnackBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) place();
    // Messages stay above overlays opened after them (a sheet that stays open, say).
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded)
        QTimer::singleShot(0, this, [this] { raise(); });
    return QWidget::eventFilter(watched, event);
}
