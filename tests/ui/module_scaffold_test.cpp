/*
 * Opens each module screen (gear, cam, screw) through generateRoute in a window of its own and
 * checks how ModuleScaffold arranges its page and results areas, the docked drawer panel and the
 * slide-in drawer at many widths. Each test gets fresh AppBlocs over a FakeUserRepo, and Manager's
 * shared project is cleared before and after. Teardown deletes the window and flushes deferred
 * deletes before dropping the blocs. resizeTo waits for the scaffold to reach the width and drains
 * events so geometry checks see settled layouts. Further tests cover how the slide-in drawer
 * closes, when drawer content is built again and which project the name field edits.
 */
#include "app/project_route_argument.h"
#include "app/routes.h"
#include "bloc/app_blocs.h"
#include "eventually.h"
#include "fake_user_repo.h"
#include "models/manager.h"
#include "models/project/project.h"
#include "qt_printers.h"
#include "screens/modules/module_scaffold.h"
#include "widgets/slide_in_drawer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Arrangement = ModuleArrangement;

// Gives readable names for the arrangement so EXPECT_STREQ prints them on failure; "?" covers any
// value outside the three cases.
const char* arrangementName(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::Row:
        return "Row";
    case Arrangement::DrawerThenColumn:
        return "DrawerThenColumn";
    case Arrangement::Column:
        return "Column";
    }
    return "?";
}

// A module screen opened through its route, shown as a window of its own.
class ModuleScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Manager is a process-wide singleton, so a project left by an earlier test would
        // otherwise change which project a screen picks up.
        Manager::instance().project = nullptr;
        m_blocs = std::make_unique<AppBlocs>(std::make_shared<FakeUserRepo>());
    }

    void TearDown() override {
        m_screen.reset();
        // Widgets queued with deleteLater are destroyed here, before the blocs they were built
        // with are reset on the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_blocs.reset();
        Manager::instance().project = nullptr;
    }

    // Height is always 700; the result is the scaffold found under the window, which is null for a
    // route that builds none.
    ModuleScaffold* open(const QString& route, int width, const QVariant& arguments = {}) {
        m_screen.reset(generateRoute({route, arguments}, *m_blocs));
        m_screen->resize(width, 700);
        m_screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_screen.get()));
        return m_screen->findChild<ModuleScaffold*>();
    }

    // Lets the window take its new width and the layouts settle.
    void resizeTo(int width) {
        m_screen->resize(width, 700);
        // The resize is asynchronous for a shown window, so the scaffold's own width is polled
        // before layouts are flushed.
        ASSERT_TRUE(eventually([&] { return scaffold()->width() == width; }));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    ModuleScaffold* scaffold() const { return m_screen->findChild<ModuleScaffold*>(); }
    SlideInDrawer* slideIn() const { return scaffold()->slideInDrawer(); }

    // Opens the slide-in drawer from the bar and waits until it is fully in.
    void openFromBar() {
        auto* menu = m_screen->findChild<QToolButton*>(QStringLiteral("drawer-menu-button"));
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton);
        ASSERT_TRUE(scaffold()->isDrawerOpen());
        // The panel slides in from the left, so an x of 0 means the animation has finished.
        ASSERT_TRUE(eventually([&] { return slideIn()->panel()->x() == 0; }));
    }

    // Closing is complete only when the overlay is hidden and has dropped its content widget.
    bool closedAndGone() const { return !slideIn()->isVisible() && slideIn()->content() == nullptr; }

    std::unique_ptr<AppBlocs> m_blocs;
    std::unique_ptr<QWidget> m_screen;
};

} // namespace

// Each case gives, for one width, whether a docked panel shows, the body arrangement and whether
// the slide-in drawer is offered. For cam and screw: 1200 and up is Row with a docked panel; 875
// to 1199 is Row with slide-in; 790 to 874 is DrawerThenColumn; below 790 Column with slide-in.
// Gear keeps a docked panel from 790 to 1199 and also offers slide-in from 876 up. The last cases
// climb back up across the bands.
TEST_F(ModuleScreenTest, EachWidthArrangesTheBodyAndOffersTheSlideInDrawerAsTheModuleSays) {
    struct Case {
        int width;
        bool panel;
        Arrangement arrangement;
        bool slideIn;
    };
    struct Module {
        const char* route;
        std::vector<Case> cases;
    };
    const std::vector<Case> camAndScrew = {
        {1300, true, Arrangement::Row, false},
        {1200, true, Arrangement::Row, false},
        {1199, false, Arrangement::Row, true},
        {880, false, Arrangement::Row, true},
        {875, false, Arrangement::Row, true},
        {874, true, Arrangement::DrawerThenColumn, false},
        {800, true, Arrangement::DrawerThenColumn, false},
        {790, true, Arrangement::DrawerThenColumn, false},
        {789, false, Arrangement::Column, true},
        {500, false, Arrangement::Column, true},
        // and back up again, across every band
        {1000, false, Arrangement::Row, true},
        {1250, true, Arrangement::Row, false},
    };
    const std::vector<Module> modules = {
        {"/gear",
         {
             {1300, true, Arrangement::Row, false},
             {1200, true, Arrangement::Row, false},
             {1199, true, Arrangement::DrawerThenColumn, true},
             {1000, true, Arrangement::DrawerThenColumn, true},
             {876, true, Arrangement::DrawerThenColumn, true},
             {875, true, Arrangement::DrawerThenColumn, false},
             {850, true, Arrangement::DrawerThenColumn, false},
             {790, true, Arrangement::DrawerThenColumn, false},
             {789, false, Arrangement::Column, true},
             {500, false, Arrangement::Column, true},
             {880, true, Arrangement::DrawerThenColumn, true},
             {1250, true, Arrangement::Row, false},
         }},
        {"/cam", camAndScrew},
        {"/screw", camAndScrew},
    };

    for (const Module& module : modules) {
        // Starts the window at the first case's width so the first resizeTo is a no-op change.
        open(QString::fromLatin1(module.route), module.cases.front().width);
        // The areas are moved between layouts, never built again.
        const QPointer<QWidget> page = scaffold()->pageArea();
        const QPointer<QWidget> results = scaffold()->resultsArea();
        ASSERT_TRUE(page && results);

        for (const Case& c : module.cases) {
            SCOPED_TRACE(testing::Message() << module.route << " at " << c.width);
            resizeTo(c.width);
            const ModuleLayout layout = scaffold()->currentLayout();
            EXPECT_EQ(layout.hasDrawerPanel, c.panel);
            EXPECT_STREQ(arrangementName(layout.arrangement), arrangementName(c.arrangement));
            EXPECT_EQ(layout.offersSlideIn, c.slideIn);

            // The same page and results widgets must still be in place, checked through the
            // QPointers taken before the loop.
            ASSERT_EQ(scaffold()->pageArea(), page.data());
            ASSERT_EQ(scaffold()->resultsArea(), results.data());
            const QRect pageBox = page->geometry();
            const QRect resultsBox = results->geometry();
            QWidget* panel = scaffold()->drawerPanel();
            EXPECT_EQ(panel != nullptr && panel->isVisible(), c.panel);
            if (panel && c.panel) {
                EXPECT_LE(panel->geometry().right(), pageBox.left());
            }
            if (c.arrangement == Arrangement::Row) {
                EXPECT_LT(pageBox.right(), resultsBox.left());
                EXPECT_EQ(pageBox.top(), resultsBox.top());
                // four parts to five
                EXPECT_NEAR(pageBox.width() * 5.0 / resultsBox.width(), 4.0, 0.05);
            } else {
                EXPECT_LT(pageBox.bottom(), resultsBox.top());
                EXPECT_EQ(pageBox.left(), resultsBox.left());
                EXPECT_NEAR(pageBox.height() * 5.0 / resultsBox.height(), 4.0, 0.05);
            }

            // The bar offers the drawer on pages narrower than 1200; it only opens where the module
            // offers it.
            auto* menu = m_screen->findChild<QToolButton*>(QStringLiteral("drawer-menu-button"));
            // The bar button shows below 1200 for every module, but openDrawer only opens where
            // the case offers slide-in, as for cam at 874 where the button shows and nothing
            // opens.
            EXPECT_EQ(menu->isVisible(), c.width < 1200);
            scaffold()->openDrawer();
            EXPECT_EQ(scaffold()->isDrawerOpen(), c.slideIn);
            if (c.slideIn) {
                scaffold()->closeDrawer();
                ASSERT_TRUE(eventually([&] { return closedAndGone(); }));
            }
        }
    }
}

// Gear at 1000 and at 850 is DrawerThenColumn both times, so the panel must be the same widget; at
// 1300 the body becomes Row and a new panel replaces the old one, which is deleted later; at 600
// Column has no panel.
TEST_F(ModuleScreenTest, TheDrawerPanelIsBuiltAgainOnlyWhenTheBodyIsPutTogetherDifferently) {
    open(QStringLiteral("/gear"), 1000);
    const QPointer<QWidget> first = scaffold()->drawerPanel();
    ASSERT_TRUE(first);

    resizeTo(850); // the slide-in offer goes, the body stays as it was
    EXPECT_EQ(scaffold()->drawerPanel(), first.data());

    resizeTo(1300);
    const QPointer<QWidget> second = scaffold()->drawerPanel();
    ASSERT_TRUE(second);
    EXPECT_NE(second.data(), first.data());
    ASSERT_TRUE(eventually([&] { return first.isNull(); }));

    resizeTo(600);
    EXPECT_EQ(scaffold()->drawerPanel(), nullptr);
    ASSERT_TRUE(eventually([&] { return second.isNull(); }));
}

TEST_F(ModuleScreenTest, TheSlideInDrawerClosesOnTheBackdropAndOnEscapeButNotInsideThePanel) {
    open(QStringLiteral("/cam"), 880);
    // The window is made active so that setFocus on the drawer's name field can take effect later.
    QApplication::setActiveWindow(m_screen.get());

    openFromBar();
    QWidget* panel = slideIn()->panel();
    // At 880 the panel is at its full maximum width.
    EXPECT_EQ(panel->width(), SlideInDrawer::kMaxWidth);
    EXPECT_NE(panel->findChild<QLineEdit*>(QStringLiteral("project-name-field")), nullptr);
    // A press on the panel's own empty space keeps it open.
    QTest::mouseClick(slideIn(), Qt::LeftButton, {}, QPoint(panel->width() / 2, panel->height() - 10));
    EXPECT_TRUE(scaffold()->isDrawerOpen());
    // This point is 20 px from the overlay's right edge, beyond the panel, on the backdrop.
    QTest::mouseClick(slideIn(), Qt::LeftButton, {}, QPoint(slideIn()->width() - 20, 300));
    EXPECT_FALSE(scaffold()->isDrawerOpen());
    ASSERT_TRUE(eventually([&] { return closedAndGone(); }));

    // Escape also works while a field inside the drawer has the focus.
    openFromBar();
    auto* name = slideIn()->panel()->findChild<QLineEdit*>(QStringLiteral("project-name-field"));
    name->setFocus();
    ASSERT_TRUE(eventually([&] { return name->hasFocus(); }));
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_FALSE(scaffold()->isDrawerOpen());
    ASSERT_TRUE(eventually([&] { return closedAndGone(); }));

    openFromBar();
    QTest::keyClick(slideIn(), Qt::Key_Escape);
    ASSERT_TRUE(eventually([&] { return closedAndGone(); }));
}

// Screw at 600 is Column with slide-in; every close drops the content so the next opening builds
// it afresh.
TEST_F(ModuleScreenTest, EachOpeningBuildsANewDrawerAndAWidthWithoutTheOfferClosesIt) {
    open(QStringLiteral("/screw"), 600);
    openFromBar();
    const QPointer<QWidget> first = slideIn()->content();
    scaffold()->closeDrawer();
    ASSERT_TRUE(eventually([&] { return first.isNull(); }));

    openFromBar();
    const QPointer<QWidget> second = slideIn()->content();
    ASSERT_TRUE(second);
    // On a narrow window the panel leaves a strip of backdrop to click.
    resizeTo(380); // about the narrowest the module bar allows
    // At 380 the panel must leave more than 40 px of backdrop beside it.
    EXPECT_LT(slideIn()->panel()->width(), 380 - 40);
    EXPECT_TRUE(scaffold()->isDrawerOpen());

    // At 820 screw is DrawerThenColumn with no slide-in, so the open drawer closes, its content is
    // deleted and openDrawer does nothing.
    resizeTo(820); // the panel is docked at this width
    EXPECT_FALSE(scaffold()->isDrawerOpen());
    ASSERT_TRUE(eventually([&] { return closedAndGone() && second.isNull(); }));
    scaffold()->openDrawer();
    EXPECT_FALSE(scaffold()->isDrawerOpen());
}

TEST_F(ModuleScreenTest, TheDrawerHeaderShowsTheModuleAndWritesEditedNamesIntoTheProject) {
    struct Case {
        const char* route;
        const char* type;
        const char* title;
        // For gear the name is written into the shown project, but Manager's project is expected
        // to stay null.
        bool savesChanges; // the gear screen only writes the name
    };
    for (const Case c : {Case{"/gear", "gear", "Gear", false},
                         {"/cam", "cam", "Cam Follower", true},
                         {"/screw", "screw", "Ball screw", true}}) {
        SCOPED_TRACE(c.route);
        std::shared_ptr<Project> shown = Project::empty(QString::fromLatin1(c.type), QStringLiteral("u1"));
        shown->title = QStringLiteral("Rig");
        Manager::instance().project = nullptr;
        // Width with both the docked panel and (for the gear) the slide-in drawer.
        open(QString::fromLatin1(c.route), 1000, projectRouteArgument(shown));

        QWidget* drawer = scaffold()->drawerPanel();
        // At 1000 only gear has a docked panel; cam and screw are Row there, so the slide-in panel
        // is opened instead.
        if (!drawer) {
            openFromBar();
            drawer = slideIn()->panel();
        }
        EXPECT_EQ(drawer->findChild<QLabel*>(QStringLiteral("module-title"))->text(), c.title);
        const QPixmap picture = drawer->findChild<QLabel*>(QStringLiteral("module-picture"))->pixmap();
        EXPECT_FALSE(picture.isNull());

        auto* name = drawer->findChild<QLineEdit*>(QStringLiteral("project-name-field"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "Rig");
        EXPECT_EQ(name->placeholderText(), "Project name");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Bench 2"));
        // selectAll makes the typed text replace the old name, and the project's title follows the
        // field at once.
        EXPECT_EQ(shown->title, "Bench 2");
        if (c.savesChanges)
            ASSERT_TRUE(eventually([&] { return Manager::instance().project == shown; }));
        else
            EXPECT_EQ(Manager::instance().project, nullptr);

        // A cleared field is an empty title, not the old one.
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Backspace);
        // Clearing the field leaves an empty title rather than the previous name.
        EXPECT_EQ(shown->title, "");
    }
}

// Cam's name field shows the routed project when it is a cam, otherwise the session's cam project,
// otherwise a new empty one. QVariant(7) is no project argument and a gear project in the route is
// ignored, so both fall back to the session; with only a gear in the session the name is empty.
TEST_F(ModuleScreenTest, TheScreenEditsTheRoutesProjectFirstThenTheSessionsThenANewOne) {
    std::shared_ptr<Project> session = Project::empty(QStringLiteral("cam"), QStringLiteral("u1"));
    session->title = QStringLiteral("From session");
    std::shared_ptr<Project> routed = Project::empty(QStringLiteral("cam"), QStringLiteral("u1"));
    routed->title = QStringLiteral("From route");
    std::shared_ptr<Project> gear = Project::empty(QStringLiteral("gear"), QStringLiteral("u1"));
    gear->title = QStringLiteral("A gear");

    struct Case {
        const char* what;
        std::shared_ptr<Project> inSession;
        QVariant arguments;
        QString shownName;
    };
    for (const Case& c :
         {Case{"route", session, projectRouteArgument(routed), "From route"},
          Case{"session", session, QVariant(7), "From session"},
          Case{"other module in the route", session, projectRouteArgument(gear), "From session"},
          Case{"nothing fits", gear, {}, ""}}) {
        SCOPED_TRACE(c.what);
        Manager::instance().project = c.inSession;
        open(QStringLiteral("/cam"), 1300, c.arguments);
        // At 1300 cam has a docked panel, so the field is read there without opening the slide-in
        // drawer.
        auto* name = scaffold()->drawerPanel()->findChild<QLineEdit*>(QStringLiteral("project-name-field"));
        EXPECT_EQ(name->text(), c.shownName);
    }
}
