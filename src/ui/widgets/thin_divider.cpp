/*
 * Draws a one-pixel divider, fixed across and expanding along its orientation, painted in the
 * palette's window-text colour at 12% opacity.
 */
#include "widgets/thin_divider.h"

#include <QPainter>

ThinDivider::ThinDivider(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), m_orientation(orientation) {
    setObjectName(orientation == Qt::Vertical ? QStringLiteral("vertical-divider")
                                              : QStringLiteral("horizontal-divider"));
    if (orientation == Qt::Vertical) {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
}

void ThinDivider::paintEvent(QPaintEvent*) {
    // The colour is read at each paint, so a palette change shows on the next repaint.
    QColor line = palette().color(QPalette::WindowText);
    line.setAlphaF(0.12f);
    QPainter(this).fillRect(rect(), line);
}
