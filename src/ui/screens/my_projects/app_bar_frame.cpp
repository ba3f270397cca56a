/*
 * Provides the shared frame of the application bars: a fixed-height TopBar above a one-pixel
 * strip, plus helpers that create icon buttons and menu entries in the bar's ink. setStrip swaps
 * the widget shown under the bar. drawerButton installs a leading menu icon, and resizeEvent then
 * recomputes its visibility from the width threshold that was passed to it.
 */
#include "screens/my_projects/app_bar_frame.h"

#include "cubit/theme_cubit.h"
#include "widgets/icon_button.h"
#include "widgets/icons.h"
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
    // Installs an empty strip at once, so the frame's height already includes the pixel row before
    // any indicator is set.
    setStrip(nullptr);
}

void AppBarFrame::setStrip(QWidget* strip) {
    auto* column = static_cast<QVBoxLayout*>(layout());
    // The old strip is removed from the layout and deleted later, so a replaced indicator does not
    // linger; whatever widget is passed is then forced to one pixel high.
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
    // On every aboutToShow the menu is cleared and refilled by `fill`, so its entries can depend
    // on state at opening time, such as the window width or the current project.
    connect(menu, &QMenu::aboutToShow, menu, [menu, fill = std::move(fill)] {
        menu->clear();
        fill(menu);
    });
    more->setMenu(menu);
    more->setPopupMode(QToolButton::InstantPopup);
    return more;
}

QToolButton* AppBarFrame::drawerButton(const QString& tooltip, int shownBelow) {
    m_drawerButton = iconButton(QStringLiteral("menu"), tooltip, QStringLiteral("drawer-menu-button"));
    m_drawerShownBelow = shownBelow;
    m_bar->setLeading(m_drawerButton);
    // Visibility is set here as well as on resize. For example, with shownBelow 1200, a 1000-pixel
    // bar shows the icon and a 1300-pixel bar hides it.
    m_drawerButton->setVisible(width() < shownBelow);
    return m_drawerButton;
}

QAction* AppBarFrame::menuEntry(QMenu* menu, const QString& icon, const QString& text, const QString& name) {
    // The icon is tinted with the frame's WindowText colour as it is when the entry is created.
    QAction* action = icon.isEmpty()
                          ? menu->addAction(text)
                          : menu->addAction(Icons::icon(icon, palette().color(QPalette::WindowText)), text);
    action->setObjectName(name);
    return action;
}

void AppBarFrame::addBrightnessEntry(QMenu* menu, ThemeCubit& theme) {
    QAction* brightness =
        menuEntry(menu, QStringLiteral("brightness"), QStringLiteral("Brightness"), QStringLiteral("brightness-entry"));
    connect(brightness, &QAction::triggered, &theme, &ThemeCubit::toggleTheme);
}

void AppBarFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only after drawerButton has been called is there a button to show or hide.
    if (m_drawerButton) m_drawerButton->setVisible(width() < m_drawerShownBelow);
}
