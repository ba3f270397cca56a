/*
 * Builds a fixed-height page bar whose horizontal row holds, from left to right, an optional
 * leading widget, a stretching title label and any trailing widgets. The bar paints its own
 * background according to the look chosen at construction.
 */
#include "widgets/top_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int kHeight = 64;

} // namespace

TopBar::TopBar(Look look, QWidget* parent) : QWidget(parent), m_look(look) {
    setObjectName(QStringLiteral("top-bar"));
    setFixedHeight(kHeight);
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(12, 0, 12, 0);
    m_row->setSpacing(4);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("top-bar-title"));
    // The title colour follows inkRole. A Primary bar gets HighlightedText over its Highlight
    // fill, and a Surface bar gets WindowText over Window.
    m_title->setForegroundRole(inkRole());
    QFont font = m_title->font();
    font.setPixelSize(22);
    font.setWeight(QFont::Medium);
    m_title->setFont(font);
    m_row->addSpacing(8);
    // Stretch factor 1 gives the title all spare width, which pushes trailing widgets to the right
    // edge.
    m_row->addWidget(m_title, 1);
}

QPalette::ColorRole TopBar::inkRole() const {
    return m_look == Look::Primary ? QPalette::HighlightedText : QPalette::WindowText;
}

void TopBar::setLeading(QWidget* widget) {
    // A replaced leading widget is taken out of the row and scheduled for deletion. Inserting at
    // index 0 puts the new one before the spacing and the title.
    if (m_leading) {
        m_row->removeWidget(m_leading);
        m_leading->deleteLater();
    }
    m_leading = widget;
    widget->setParent(this);
    m_row->insertWidget(0, widget);
}

void TopBar::addTrailing(QWidget* widget) {
    widget->setParent(this);
    m_row->addWidget(widget);
}

void TopBar::setTitle(const QString& title) {
    m_title->setText(title);
}

void TopBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_look == Look::Primary) {
        painter.fillRect(rect(), palette().color(QPalette::Highlight));
        return;
    }
    painter.fillRect(rect(), palette().color(QPalette::Window));
    QColor hairline = palette().color(QPalette::WindowText);
    hairline.setAlphaF(0.12f);
    // A one-pixel line along the bottom edge, in text colour at 12% opacity, separates a Surface
    // bar from the page.
    painter.fillRect(QRect(0, height() - 1, width(), 1), hairline);
}
