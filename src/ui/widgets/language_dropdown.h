#pragma once

#include <QComboBox>

class LocaleCubit;

// Chooses the application's language: "English" (en) or "Español" (es). Choosing another
// language changes the locale and closes the menu that holds the drop-down; choosing the
// current one changes nothing.
class LanguageDropdown : public QComboBox {
    Q_OBJECT
public:
    explicit LanguageDropdown(LocaleCubit& locale, QWidget* parent = nullptr);

private:
    void render();
    void choose(int index);

    LocaleCubit& m_locale;
};
