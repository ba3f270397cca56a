/*
 * Tests that route names open the right screens, and that the page stack pushes, replaces and pops
 * pages while the sign-in gate stays as the home page at depth 1. Replaced and popped pages are
 * watched through QPointer, because they are deleted only after their transition, which eventually
 * polls for.
 */
#include "app/my_app.h"
#include "app/page_stack.h"
#include "app/routes.h"
#include "app/sign_in_gate.h"
#include "app_test.h"
#include "bloc/app_blocs.h"
#include "eventually.h"
#include "screens/login/login_screen.h"

#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <memory>

TEST(RoutesTest, EachNameOpensItsScreenAndAnyOtherTheSignIn) {
    AppBlocs blocs(std::make_shared<FakeUserRepo>());
    struct Case {
        const char* name;
        const char* screen;
    };
    // Known names need the leading slash. Unknown, unslashed and empty names all fall back to the
    // sign-in screen.
    for (const Case c : {Case{"/login", "LoginScreen"},
                         {"/admin", "DashboardScreen"},
                         {"/myprojects", "MyProjectsScreen"},
                         {"/cam", "CamScreen"},
                         {"/gear", "GearScreen"},
                         {"/screw", "BallscrewScreen"},
                         {"/spline_coupling", "LoginScreen"},
                         {"/bearing", "LoginScreen"},
                         {"gear", "LoginScreen"},
                         {"", "LoginScreen"}}) {
        SCOPED_TRACE(c.name);
        // Owns the returned page, so each case deletes it; the class name is read from the
        // meta-object.
        const std::unique_ptr<QWidget> page(generateRoute({QString::fromLatin1(c.name), {}}, blocs));
        EXPECT_STREQ(page->metaObject()->className(), c.screen);
    }
}

TEST_F(AppTest, RoutesWithoutAScreenOpenTheSignInOnTopOfTheStack) {
    PageStack* pages = app()->pages();
    for (const char* name : {"/spline_coupling", "/bearing"}) {
        SCOPED_TRACE(name);
        // The stack records the requested name in the top settings, even though the sign-in screen
        // is what shows.
        pages->push(QString::fromLatin1(name));
        ASSERT_EQ(pages->depth(), 2);
        EXPECT_NE(qobject_cast<LoginScreen*>(pages->top()), nullptr);
        EXPECT_EQ(pages->topSettings().name, name);
        pages->pop();
        EXPECT_EQ(pages->depth(), 1);
    }
}

TEST_F(AppTest, PagesReplaceAndPopWhileTheHomePageStays) {
    PageStack* pages = app()->pages();
    // The second argument is kept as the page's arguments.
    pages->push(QStringLiteral("/gear"), 7);
    const QPointer<QWidget> gear = pages->top();
    EXPECT_EQ(pages->topSettings().arguments.toInt(), 7);
    // Once the new page has faded in, the one below stops painting.
    ASSERT_TRUE(eventually([&] { return !app()->gate()->isVisible(); }));

    // Replacing keeps the depth at 2, but the old page goes away later, so its deletion is polled
    // for.
    pages->pushReplacement(QStringLiteral("/cam"));
    EXPECT_EQ(pages->depth(), 2);
    EXPECT_STREQ(pages->top()->metaObject()->className(), "CamScreen");
    ASSERT_TRUE(eventually([&] { return gear.isNull(); }));

    const QPointer<QWidget> cam = pages->top();
    pages->pop();
    EXPECT_EQ(pages->depth(), 1);
    EXPECT_EQ(pages->top(), app()->gate());
    EXPECT_TRUE(app()->gate()->isVisible());
    ASSERT_TRUE(eventually([&] { return cam.isNull(); }));

    // Popping at depth 1 leaves the home page in place.
    pages->pop();
    EXPECT_EQ(pages->depth(), 1);
    EXPECT_EQ(pages->top(), app()->gate());
}
