#include "widgets/theme_toggle_tile.h"

#include "cubit/locale_cubit.h"
#include "cubit/theme_cubit.h"
#include "generated/messages.h"
#include "widgets/menu_entry_row.h"

#include <QMenu>

ThemeToggleTile::ThemeToggleTile(ThemeCubit& theme, LocaleCubit& locale, QObject* parent)
    : QWidgetAction(parent), m_theme(theme), m_locale(locale),
      m_row(new MenuEntryRow(QStringLiteral("brightness"))) {
    setObjectName(QStringLiteral("theme-toggle"));
    m_row->setObjectName(QStringLiteral("theme-toggle-row"));
    setDefaultWidget(m_row);
    connect(m_row, &MenuEntryRow::activated, this, &ThemeToggleTile::choose);
    connect(this, &QAction::triggered, &m_theme, &ThemeCubit::toggleTheme);
    connect(&m_locale, &BlocBase::stateChanged, this, &ThemeToggleTile::render);
    render();
}

void ThemeToggleTile::render() {
    // Read from the holder, not from what the application loaded, so the order in which
    // listeners run does not matter.
    setText(S(m_locale.languageCode()).theme());
    m_row->setText(text());
}

void ThemeToggleTile::choose() {
    // A row inside a menu does not close it by itself, as a plain entry would.
    for (QWidget* up = m_row->parentWidget(); up; up = up->parentWidget()) {
        if (auto* menu = qobject_cast<QMenu*>(up)) {
            menu->close();
            break;
        }
    }
    trigger();
}
