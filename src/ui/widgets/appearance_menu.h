#pragma once

#include <QMenu>

class LanguageDropdown;
class LocaleCubit;
class ThemeCubit;
class ThemeToggleTile;

// The pop-up with exactly two entries: the language choice and the theme toggle.
class AppearanceMenu : public QMenu {
    Q_OBJECT
public:
    AppearanceMenu(ThemeCubit& theme, LocaleCubit& locale, QWidget* parent = nullptr);

    LanguageDropdown* languageDropdown() const { return m_language; }
    ThemeToggleTile* themeToggle() const { return m_theme; }

private:
    LanguageDropdown* m_language;
    ThemeToggleTile* m_theme;
};
