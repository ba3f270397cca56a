#pragma once

#include <QWidgetAction>

class LocaleCubit;
class MenuEntryRow;
class ThemeCubit;

// The menu entry that switches between the light and the dark theme: a brightness icon and
// the localised word for theme. Choosing it toggles the theme and closes the menu.
class ThemeToggleTile : public QWidgetAction {
    Q_OBJECT
public:
    ThemeToggleTile(ThemeCubit& theme, LocaleCubit& locale, QObject* parent = nullptr);

private:
    void render();
    void choose();

    ThemeCubit& m_theme;
    LocaleCubit& m_locale;
    MenuEntryRow* m_row;
};
