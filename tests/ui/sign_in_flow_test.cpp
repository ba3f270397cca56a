/*
 * Drives the whole app through its sign-in gate with the AppTest fixture, using m_repo to answer
 * auth calls, hold those answers until released, set the answer code, and record the auth and
 * logout calls it received. The tests check the order login page → authenticating page → projects
 * page, the error line shown for each failure code, that Return and Enter in a field do not
 * submit, and that logging out rebuilds the root with new blocs, the light theme and English.
 */
#include "app/app_colors.h"
#include "app/authenticating_page.h"
#include "app/my_app.h"
#include "app/page_stack.h"
#include "app/restart_widget.h"
#include "app_test.h"
#include "bloc/app_blocs.h"
#include "bloc/auth/auth_bloc.h"
#include "cubit/locale_cubit.h"
#include "cubit/theme_cubit.h"
#include "eventually.h"
#include "generated/messages.h"
#include "models/manager.h"
#include "screens/login/login_screen.h"
#include "screens/my_projects/my_projects_screen.h"
#include "widgets/circular_progress_indicator.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Finds the error label by object name; findChild returns null when the screen has no such child.
QLabel* errorLine(QWidget* screen) {
    return screen->findChild<QLabel*>(QStringLiteral("auth-error"));
}

// The key is an object name given as Latin-1 text, for example "username-field".
QString fieldText(QWidget* screen, const char* key) {
    return screen->findChild<QLineEdit*>(QString::fromLatin1(key))->text();
}

// The application palette's highlight colour, which the last test compares with the light theme's
// primary colour to tell whether the theme was reset.
QColor highlight() {
    return QApplication::palette().color(QPalette::Highlight);
}

} // namespace

TEST_F(AppTest, GateGoesFromSignInThroughAuthenticatingToMyProjects) {
    ASSERT_NE(homeAs<LoginScreen>(), nullptr);

    // Holding the answers keeps the attempt pending, so the authenticating page and its spinner
    // can be seen before the result arrives.
    m_repo->holdAnswers();
    signIn(QStringLiteral(" ana "), QStringLiteral("pw 1 "));
    ASSERT_TRUE(eventually([&] { return homeAs<AuthenticatingPage>() != nullptr; }));
    EXPECT_EQ(home()->findChild<QLabel*>(QStringLiteral("authenticating-message"))->text(),
              "Authenticating...");
    EXPECT_TRUE(home()->findChild<CircularProgressIndicator*>()->isAnimating());

    m_repo->releaseAnswers();
    ASSERT_TRUE(eventually([&] { return homeAs<MyProjectsScreen>() != nullptr; }));
    // Sent exactly as typed: no trimming.
    EXPECT_EQ(m_repo->authCalls(), QStringList{QStringLiteral(" ana |pw 1 ")});
    // The request carried the padded text, but the user name stored afterwards has no spaces.
    EXPECT_EQ(Manager::instance().user.username, "ana");
}

// Each case sets the repository's answer code and checks the message: 404 and 400 share one
// message, 0 reads as offline, and any other code, such as 500, shows its number.
TEST_F(AppTest, FailedSignInShowsItsLineUnderEmptyFields) {
    EXPECT_FALSE(errorLine(home())->isVisible());
    struct Case {
        int code;
        const char* text;
    };
    for (const Case c : {Case{404, "Incorrect info. Try again."},
                         {400, "Incorrect info. Try again."},
                         {0, "Service offline."},
                         {500, "Unhandled error: 500"}}) {
        SCOPED_TRACE(c.code);
        m_repo->authAnswer = c.code;
        signIn(QStringLiteral("ana"), QStringLiteral("wrong"));
        // The authenticating page took the screen's place, so a new, empty one comes back.
        ASSERT_TRUE(eventually([&] { return homeAs<LoginScreen>() && errorLine(home())->isVisible(); }));
        EXPECT_EQ(errorLine(home())->text(), c.text);
        // Both fields are empty because the returning login screen is a new widget, not the one
        // that was typed into.
        EXPECT_EQ(fieldText(home(), "username-field"), "");
        EXPECT_EQ(fieldText(home(), "password-field"), "");
    }
}

TEST_F(AppTest, ErrorLineGoesAsSoonAsANewSignInStarts) {
    // A sign-in screen opened as a route stays in place during the attempt, unlike the home
    // page, so its own error line can be watched.
    app()->pages()->push(QStringLiteral("/login"));
    QWidget* screen = app()->pages()->top();
    // The first click fails with 404, so the error line is already visible before the second
    // attempt.
    m_repo->authAnswer = 404;
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("login-button")), Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return errorLine(screen)->isVisible(); }));

    // With the answer held, the second attempt stays pending, so the next check shows that the
    // line hides when the attempt starts, not when it resolves.
    m_repo->holdAnswers();
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("login-button")), Qt::LeftButton);
    EXPECT_FALSE(errorLine(screen)->isVisible());
    // Even when the sign-in screen is a pushed route, the home page still turns into the
    // authenticating page.
    EXPECT_NE(homeAs<AuthenticatingPage>(), nullptr);
    m_repo->releaseAnswers();
}

// Both Key_Return and the keypad's Key_Enter are pressed in each field; the 50 ms wait gives any
// queued sign-in time to reach the repository before the check that none did.
TEST_F(AppTest, ReturnInAFieldDoesNotSignIn) {
    for (const char* key : {"username-field", "password-field"}) {
        auto* field = home()->findChild<QLineEdit*>(QString::fromLatin1(key));
        QTest::keyClicks(field, QStringLiteral("ana"));
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter);
    }
    QTest::qWait(50);
    EXPECT_TRUE(m_repo->authCalls().isEmpty());
    EXPECT_TRUE(std::holds_alternative<GuestState>(app()->blocs().auth().state()));
}

TEST_F(AppTest, LogOutButtonSignsOutAndRestarts) {
    signIn(QStringLiteral("ana"), QStringLiteral("pw"));
    ASSERT_TRUE(eventually([&] { return homeAs<MyProjectsScreen>() != nullptr; }));
    // The root's restart key changes when the tree is rebuilt, so comparing it with this value
    // tells a restart from the same tree.
    const QUuid before = m_root->restartKey();

    QTest::mouseClick(home()->findChild<QToolButton*>(QStringLiteral("logout-button")), Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return m_root->restartKey() != before && homeAs<LoginScreen>(); }));
    // Once before the sign-in (ending a stale session), once for the sign-out.
    EXPECT_EQ(m_repo->logoutCalls(), (QStringList{QStringLiteral("ana"), QStringLiteral("ana")}));
    EXPECT_EQ(Manager::instance().user.username, "");
}

// Changes the theme and locale, pushes a module route, then sends the logout event directly to the
// auth bloc. The QPointers to the old app and blocs turn null when those objects are deleted,
// which proves the restart built new ones.
TEST_F(AppTest, SignOutFromAModulePageStartsAfreshInLightAndEnglish) {
    signIn(QStringLiteral("ana"), QStringLiteral("pw"));
    ASSERT_TRUE(eventually([&] { return homeAs<MyProjectsScreen>() != nullptr; }));
    AppBlocs& blocs = app()->blocs();
    blocs.theme().toggleTheme();
    blocs.locale().changeLocale(QStringLiteral("es"));
    // Confirms that the theme toggle took effect, so the later equality with the light primary
    // colour shows a reset and not an unchanged palette.
    ASSERT_NE(highlight(), AppColors::light().primary);
    app()->pages()->push(QStringLiteral("/gear"));

    const QPointer<MyApp> oldApp = app();
    const QPointer<AuthBloc> oldAuth = &blocs.auth();
    const QPointer<ThemeCubit> oldTheme = &blocs.theme();
    const QPointer<LocaleCubit> oldLocale = &blocs.locale();
    const User user = Manager::instance().user;
    blocs.auth().add(UserLogoutEvent{user.id, user.role});

    // Waits until the old app widget has been deleted, after which its blocs must be gone too.
    ASSERT_TRUE(eventually([&] { return oldApp.isNull(); }));
    EXPECT_TRUE(oldAuth.isNull());
    EXPECT_TRUE(oldTheme.isNull());
    EXPECT_TRUE(oldLocale.isNull());

    ASSERT_NE(app(), nullptr);
    // A depth of one means only the login page is on the stack; the pushed module route did not
    // carry over.
    EXPECT_EQ(app()->pages()->depth(), 1);
    auto* login = homeAs<LoginScreen>();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(std::holds_alternative<GuestState>(app()->blocs().auth().state()));
    EXPECT_FALSE(app()->blocs().theme().isDark());
    EXPECT_EQ(highlight(), AppColors::light().primary);
    EXPECT_EQ(app()->blocs().locale().languageCode(), "en");
    EXPECT_EQ(login->findChild<QLabel*>(QStringLiteral("top-bar-title"))->text(), "Login");
    EXPECT_EQ(m_root->windowTitle(), "Zentrik App");
}
