/*
 * Keeps a two-entry language combo box in step with the locale holder: render() selects the entry
 * whose data matches the holder's code, at construction and after every state change, while
 * choose() asks the holder for a new code and then closes the nearest enclosing QMenu.
 */
#include "widgets/language_dropdown.h"

#include "cubit/locale_cubit.h"

#include <QMenu>

LanguageDropdown::LanguageDropdown(LocaleCubit& locale, QWidget* parent)
    : QComboBox(parent), m_locale(locale) {
    setObjectName(QStringLiteral("language-dropdown"));
    setAccessibleName(QStringLiteral("Language"));
    setMinimumHeight(34);
    addItem(QStringLiteral("English"), QStringLiteral("en"));
    addItem(QStringLiteral("Español"), QStringLiteral("es"));
    connect(this, &QComboBox::activated, this, &LanguageDropdown::choose);
    connect(&m_locale, &BlocBase::stateChanged, this, &LanguageDropdown::render);
    render();
}

void LanguageDropdown::render() {
    // An unlisted code gives -1 and leaves the selection alone; setCurrentIndex does not emit
    // activated, so this redraw never calls choose.
    const int index = findData(m_locale.languageCode());
    if (index >= 0 && index != currentIndex())
        setCurrentIndex(index);
}

void LanguageDropdown::choose(int index) {
    const QString code = itemData(index).toString();
    // The combo box has already moved to the chosen entry; the holder says what was current.
    if (code == m_locale.languageCode())
        return;
    m_locale.changeLocale(code);
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (auto* menu = qobject_cast<QMenu*>(up)) {
            menu->close();
            break;
        }
    }
}
