#include "screens/my_projects/app_bar_frame.h"

#include "widgets/icon_button.h"
#include "widgets/top_bar.h"

#include <QMenu>
#include <QVBoxLayout>

AppBarFrame::AppBarFrame(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_bar = new TopBar(TopBar::Look::Primary, this);
    m_bar->setFixedHeight(kBarHeight);
    column->addWidget(m_bar);
    setStrip(nullptr);
}

void AppBarFrame::setStrip(QWidget* strip) {
    auto* column = static_cast<QVBoxLayout*>(layout());
    if (m_strip) {
        column->removeWidget(m_strip);
        m_strip->deleteLater();
    }
    if (!strip) strip = new QWidget; // keeps the strip's pixel when there is no indicator
    strip->setFixedHeight(1);
    m_strip = strip;
    column->addWidget(strip);
}

QToolButton* AppBarFrame::iconButton(const QString& icon, const QString& tooltip, const QString& name) {
    auto* button = new IconButton(icon, m_bar->inkRole(), m_bar);
    button->setToolTip(tooltip);
    button->setObjectName(name);
    return button;
}

QToolButton* AppBarFrame::moreButton(std::function<void(QMenu*)> fill) {
    QToolButton* more = iconButton(QStringLiteral("more_vert"), QStringLiteral("More"), QStringLiteral("more-menu"));
    auto* menu = new QMenu(more);
    menu->setObjectName(QStringLiteral("more-menu-list"));
    connect(menu, &QMenu::aboutToShow, menu, [menu, fill = std::move(fill)] {
        menu->clear();
        fill(menu);
    });
    more->setMenu(menu);
    more->setPopupMode(QToolButton::InstantPopup);
    return more;
}
