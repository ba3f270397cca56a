/*
 * Drives the login screen of the whole app through the AppTest fixture, working its "more" menu as
 * a user would and checking what the menu holds, the title after a language change, the palette
 * after theme toggles and the field text across a locale change. The helpers pop the menu at a
 * fixed point of home() and wait on its visibility with eventually(), so no modal menu loop blocks
 * the test. The Spanish test holds the repository's answers so the authenticating page stays on
 * screen long enough to be read, then releases them.
 */
#include "app/app_colors.h"
#include "app/authenticating_page.h"
#include "app/my_app.h"
#include "app_test.h"
#include "bloc/app_blocs.h"
#include "cubit/locale_cubit.h"
#include "cubit/theme_cubit.h"
#include "eventually.h"
#include "screens/login/login_screen.h"
#include "widgets/appearance_menu.h"
#include "widgets/language_dropdown.h"
#include "widgets/theme_toggle_tile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>

namespace {

class LoginScreenTest : public AppTest {
protected:
    // Looks up the tool button named "more-menu" on every call and casts its menu, so each caller
    // assumes home() has that button and its menu is an AppearanceMenu; the cast gives null
    // otherwise.
    AppearanceMenu* menu() const {
        return qobject_cast<AppearanceMenu*>(
            home()->findChild<QToolButton*>(QStringLiteral("more-menu"))->menu());
    }
    QString title() const { return home()->findChild<QLabel*>(QStringLiteral("top-bar-title"))->text(); }

    // Opens the "more" menu without the modal loop that a click on its button would run.
    void openMenu() {
        // The point is 20 px in from home()'s right edge and 40 px down, mapped to global
        // coordinates because popup() takes screen positions.
        menu()->popup(home()->mapToGlobal(QPoint(home()->width() - 20, 40)));
        ASSERT_TRUE(eventually([&] { return menu()->isVisible(); }));
    }

    // Picks a language from the drop-down in the open menu, as a mouse would.
    void chooseLanguage(const QString& name) {
        openMenu();
        LanguageDropdown* dropdown = menu()->languageDropdown();
        dropdown->showPopup();
        QAbstractItemView* list = dropdown->view();
        ASSERT_TRUE(eventually([&] { return list->isVisible(); }));
        // The row is found by its shown text, so the name must match an item exactly, for example
        // "Español" with its accent.
        const QModelIndex item = list->model()->index(dropdown->findText(name), 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    }
};

// Tests compare this against AppColors' primary colours to tell which theme's palette is applied.
QColor highlight() {
    return QApplication::palette().color(QPalette::Highlight);
}

} // namespace

// Expects exactly two entries in order: a widget action holding the language drop-down with
// English and Spanish and their codes, then the theme toggle.
TEST_F(LoginScreenTest, MoreMenuHoldsTheLanguageChoiceAndTheThemeToggleOnly) {
    const QList<QAction*> entries = menu()->actions();
    ASSERT_EQ(entries.size(), 2);
    auto* language = qobject_cast<QWidgetAction*>(entries[0]);
    ASSERT_NE(language, nullptr);
    auto* dropdown = language->defaultWidget()->findChild<LanguageDropdown*>();
    ASSERT_NE(dropdown, nullptr);
    ASSERT_EQ(dropdown->count(), 2);
    EXPECT_EQ(dropdown->itemText(0), "English");
    EXPECT_EQ(dropdown->itemData(0).toString(), "en");
    EXPECT_EQ(dropdown->itemText(1), "Español");
    EXPECT_EQ(dropdown->itemData(1).toString(), "es");
    EXPECT_EQ(dropdown->currentText(), "English");
    ASSERT_NE(qobject_cast<ThemeToggleTile*>(entries[1]), nullptr);
    EXPECT_EQ(entries[1]->text(), "Theme");
}

TEST_F(LoginScreenTest, SpanishRetitlesTheScreenButNotTheAuthenticatingPage) {
    EXPECT_EQ(title(), "Login");
    chooseLanguage(QStringLiteral("Español"));
    // The click reaches the locale cubit through the event loop, so the check waits for the code
    // to become "es"; the menu is then expected to close by itself.
    ASSERT_TRUE(eventually([&] { return app()->blocs().locale().languageCode() == "es"; }));
    EXPECT_TRUE(eventually([&] { return !menu()->isVisible(); }));
    EXPECT_EQ(title(), "Iniciar sesión");
    EXPECT_EQ(menu()->themeToggle()->text(), "Tema");

    // With answers held, sign-in stays pending and the authenticating page stays up; its message
    // is still expected in English after the switch to Spanish.
    m_repo->holdAnswers();
    signIn(QStringLiteral("ana"), QStringLiteral("pw"));
    ASSERT_TRUE(eventually([&] { return homeAs<AuthenticatingPage>() != nullptr; }));
    EXPECT_EQ(home()->findChild<QLabel*>(QStringLiteral("authenticating-message"))->text(),
              "Authenticating...");
    m_repo->releaseAnswers();
}

TEST_F(LoginScreenTest, ChoosingTheCurrentLanguageChangesNothing) {
    // Any state change from the locale cubit would be counted; the 50 ms wait gives a queued one
    // time to arrive, and because nothing changed the menu stays open and is closed by hand at the
    // end.
    QSignalSpy changes(&app()->blocs().locale(), &BlocBase::stateChanged);
    chooseLanguage(QStringLiteral("English"));
    QTest::qWait(50);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(menu()->isVisible());
    EXPECT_EQ(title(), "Login");
    menu()->close();
}

// The first toggle clicks the row, which also closes the menu; the second triggers the action
// directly, and the light palette must come back with a white window and red error colour.
TEST_F(LoginScreenTest, TwoThemeTogglesReturnToLight) {
    openMenu();
    QTest::mouseClick(menu()->findChild<QWidget*>(QStringLiteral("theme-toggle-row")), Qt::LeftButton);
    EXPECT_TRUE(app()->blocs().theme().isDark());
    EXPECT_TRUE(eventually([&] { return !menu()->isVisible(); }));
    EXPECT_EQ(highlight(), AppColors::dark().primary);
    EXPECT_EQ(AppColors::current().error, AppColors::dark().error);

    menu()->themeToggle()->trigger();
    EXPECT_FALSE(app()->blocs().theme().isDark());
    EXPECT_EQ(highlight(), AppColors::light().primary);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(AppColors::current().error, QColor(Qt::red));
}

TEST_F(LoginScreenTest, FieldsKeepTheirTextAcrossALanguageChangeAndMaskThePassword) {
    auto* username = home()->findChild<QLineEdit*>(QStringLiteral("username-field"));
    auto* password = home()->findChild<QLineEdit*>(QStringLiteral("password-field"));
    QTest::keyClicks(username, QStringLiteral("ana"));
    QTest::keyClicks(password, QStringLiteral("abc"));
    // The password field echoes one bullet per typed character.
    EXPECT_EQ(password->displayText(), QStringLiteral("•••"));

    // Calling the cubit directly retitles the screen at once, with no wait, while both fields keep
    // what was typed.
    app()->blocs().locale().changeLocale(QStringLiteral("es"));
    EXPECT_EQ(title(), "Iniciar sesión");
    EXPECT_EQ(home()->findChild<QLineEdit*>(QStringLiteral("username-field"))->text(), "ana");
    EXPECT_EQ(home()->findChild<QLineEdit*>(QStringLiteral("password-field"))->text(), "abc");
}
