/*
 * Builds the menu's two entries: the language dropdown wrapped as a row, then the theme toggle.
 */
#include "widgets/appearance_menu.h"

#include "widgets/language_dropdown.h"
#include "widgets/menu_entry_row.h"
#include "widgets/theme_toggle_tile.h"

#include <QWidgetAction>

AppearanceMenu::AppearanceMenu(ThemeCubit& theme, LocaleCubit& locale, QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("more-menu-popup"));

    auto* languageRow = new MenuEntryRow(QStringLiteral("language"));
    m_language = new LanguageDropdown(locale);
    languageRow->setControl(m_language);
    // QMenu shows a widget only through a QWidgetAction; the menu owns that action and the row it
    // shows.
    auto* languageEntry = new QWidgetAction(this);
    languageEntry->setObjectName(QStringLiteral("language-entry"));
    languageEntry->setDefaultWidget(languageRow);
    addAction(languageEntry);

    m_theme = new ThemeToggleTile(theme, locale, this);
    addAction(m_theme);
}
