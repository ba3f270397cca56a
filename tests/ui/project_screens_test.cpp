// The my-projects page, the saved-projects sheet and the module bar, driven against a live
// stand-in service.
#include "app/page_stack.h"
#include "app/routes.h"
#include "bloc/app_blocs.h"
#include "bloc/data_manager/manager_bloc.h"
#include "eventually.h"
#include "models/manager.h"
#include "models/project/project.h"
#include "resources/repository/http.h"
#include "resources/utils/build_settings.h"
#include "run_sync.h"
#include "screens/my_projects/module_app_bar.h"
#include "screens/my_projects/module_grid.h"
#include "screens/my_projects/my_projects_app_bar.h"
#include "screens/my_projects/my_projects_screen.h"
#include "screens/my_projects/project_actions.h"
#include "screens/my_projects/saved_projects_sheet.h"
#include "stand_in_service.h"
#include "stand_in_session.h"
#include "widgets/modal_overlay.h"
#include "widgets/snack_bar.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using Json = nlohmann::ordered_json;

namespace {

// Builds one module entry for a seeded user. The single `active` flag fills both moduleActive and
// analyticActive, so these helpers can never seed a module where the two differ.
Json module(const char* type, bool active, const char* expires) {
    return {{"type", type}, {"moduleActive", active}, {"expirationDate", expires}, {"analyticActive", active}};
}

// True if any journal entry has exactly this method and a path beginning with `prefix`.
// rfind(prefix, 0) == 0 is a prefix test, so "/api/project" also matches
// "/api/project/rename/...". An entry without a method or path reads as an empty string and
// matches nothing useful.
bool sent(const StandInService::Journal& journal, const std::string& method, const std::string& prefix) {
    return std::any_of(journal.begin(), journal.end(), [&](const Json& entry) {
        return entry.value("method", "") == method && entry.value("path", "").rfind(prefix, 0) == 0;
    });
}

// Uses the same match as sent() but counts the entries. Comparing a count taken before an action
// with one taken after detects a new request even when an earlier matching request would already
// make sent() true.
int count(const StandInService::Journal& journal, const std::string& method, const std::string& prefix) {
    return int(std::count_if(journal.begin(), journal.end(), [&](const Json& entry) {
        return entry.value("method", "") == method && entry.value("path", "").rfind(prefix, 0) == 0;
    }));
}

// Each test runs against the service seeded by options(), signed in as ana, with fresh blocs and
// an empty window. show() puts the page stack into that window. TearDown undoes the process-wide
// state that tests change through Manager and ProjectActions.
class ProjectScreensTest : public StandInServiceTest {
protected:
    // Ana, a teacher, gets three modules that run far into the future and screw, whose date has
    // passed. Root, an admin, gets only gear. The tests below depend on this: screw shows as
    // expired, and only root sees the admin entry.
    StandInService::Options options() const override {
        Json ana = StandInService::seedUser("ana", "s3cret-Ana", "teacher");
        ana["modules"] = Json::array({module("cam", true, "2999-01-01"), module("gear", true, "2999-01-01"),
                                      module("spline_coupling", true, "2999-01-01"),
                                      // granted once, but its time is over
                                      module("screw", true, "2001-01-01")});
        Json root = StandInService::seedUser("root", "s3cret-Root", "admin");
        root["modules"] = Json::array({module("gear", true, "2999-01-01")});
        StandInService::Options o;
        o.seed = Json::array({ana, root});
        return o;
    }

    // The base SetUp starts the service, and useStandIn points requests at its port before the
    // sign-in. The window's layout has zero margins, so the width passed to show() is the width
    // the page stack and the grid receive.
    void SetUp() override {
        StandInServiceTest::SetUp();
        useStandIn(service().port());
        signInAs("ana", "s3cret-Ana");
        m_blocs = std::make_unique<AppBlocs>();
        m_window = std::make_unique<QWidget>();
        new QVBoxLayout(m_window.get());
        m_window->layout()->setContentsMargins(0, 0, 0, 0);
    }

    // The window goes first because it owns the page stack, whose routes were built with
    // references into *m_blocs. The unsaved flag and the file chooser live beyond the fixture, so
    // they are reset here; otherwise one test's settings would reach the next.
    void TearDown() override {
        m_window.reset();
        m_blocs.reset();
        Manager::instance().hasUnsavedChanges = false;
        ProjectActions::setFileChooser({});
        StandInServiceTest::TearDown();
    }

    // ASSERT_TRUE inside a helper only returns from the helper. The failure is recorded, but the
    // calling test goes on.
    void signInAs(const char* name, const char* password) {
        ASSERT_TRUE(signInToStandIn(QString::fromLatin1(name), QString::fromLatin1(password)));
    }

    // The page stack of the application with `home` at the bottom, in a window of that width.
    PageStack* show(QWidget* home, int width = 1000, int height = 800) {
        // Every route pushed later is built by generateRoute with this fixture's blocs. The stack
        // is a child of the window, so it is destroyed together with it.
        m_pages = new PageStack(
            home, [this](const RouteSettings& settings) { return generateRoute(settings, *m_blocs); }, m_window.get());
        m_window->layout()->addWidget(m_pages);
        m_window->resize(width, height);
        m_window->show();
        // Keyboard focus and shortcuts need the window to be the active one.
        m_window->activateWindow();
        // EXPECT rather than ASSERT: if the window never becomes active, the test goes on and
        // fails later wherever focus or shortcuts are needed.
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        return m_pages;
    }

    MyProjectsScreen* showMyProjects(int width = 1000) {
        auto* screen = new MyProjectsScreen(*m_blocs);
        show(screen, width);
        // The cards appear asynchronously, so this waits up to 10 s for the first ones. If none
        // arrive, the screen is returned with an empty grid and a recorded failure.
        EXPECT_TRUE(eventually([&] { return !screen->grid()->cards().isEmpty(); }, 10000));
        return screen;
    }

    // Saves through the manager bloc, the same way the app does, then waits in two steps. First it
    // waits for a new POST /api/project in the journal, then for the project to receive an id,
    // which is taken as the save having completed.
    std::shared_ptr<Project> saveProject(const QString& type, const QString& title) {
        std::shared_ptr<Project> project = Project::empty(type, Manager::instance().user.id);
        project->title = title;
        // The count is taken before add(), so a POST from an earlier save cannot satisfy the wait
        // below.
        const int before = count(service().journal(), "POST", "/api/project");
        m_blocs->manager().add(SaveProject{project});
        EXPECT_TRUE(service().waitForJournal(
            [&](const auto& j) { return count(j, "POST", "/api/project") > before; }, 10000));
        EXPECT_TRUE(eventually([&] { return !project->id.isEmpty(); }, 10000));
        return project;
    }

    template <class W = QWidget> W* find(const QString& name) const {
        return m_window->findChild<W*>(name);
    }

    // Looks through the overlays open over the window for one whose card has the given object
    // name. The nullptr result when there is none is what the tests use to check that a dialog
    // closed or never opened.
    ModalOverlay* dialog(const QString& name) const {
        for (ModalOverlay* overlay : ModalOverlay::openOver(m_window.get())) {
            if (overlay->card()->objectName() == name) return overlay;
        }
        return nullptr;
    }

    // Buttons are found by the name "dialog-button-N". What N means depends on the dialog: in the
    // save prompt below, 1 answers yes and 0 answers no.
    void press(const QString& dialogName, int button) {
        ModalOverlay* overlay = dialog(dialogName);
        ASSERT_NE(overlay, nullptr) << dialogName.toStdString();
        auto* pushButton = overlay->card()->findChild<QPushButton*>(QStringLiteral("dialog-button-%1").arg(button));
        ASSERT_NE(pushButton, nullptr);
        QTest::mouseClick(pushButton, Qt::LeftButton);
    }

    // Returns an empty string when no snack bar is showing, so a check against an expected message
    // fails instead of dereferencing null.
    QString snack() const {
        SnackBar* bar = SnackBar::current(m_window.get());
        return bar ? bar->text() : QString();
    }

    SavedProjectsSheet* sheet() const {
        return m_window->findChild<SavedProjectsSheet*>(QStringLiteral("saved-projects-sheet"));
    }

    // Reads each row's "projectTitle" property in child order, and the sort checks take that as
    // the order shown. Returns an empty list when no sheet is open.
    QStringList sheetTitles() const {
        QStringList titles;
        if (!sheet()) return titles;
        for (QWidget* row : sheet()->findChildren<QWidget*>(QStringLiteral("project-row")))
            titles << row->property("projectTitle").toString();
        return titles;
    }

    // Clicks the open button on every card of that type; each seeded type appears once. If the
    // sheet never shows up, the wait only records a failure and the result is nullptr.
    SavedProjectsSheet* openSheetOf(MyProjectsScreen* screen, const QString& type) {
        for (ModuleCard* card : screen->grid()->cards()) {
            if (card->module().type == type)
                QTest::mouseClick(card->findChild<QToolButton*>(QStringLiteral("open-project-button")), Qt::LeftButton);
        }
        EXPECT_TRUE(eventually([&] { return sheet() != nullptr; }, 10000));
        return sheet();
    }

    std::unique_ptr<AppBlocs> m_blocs;
    std::unique_ptr<QWidget> m_window;
    // Owned by the window through its parent, and null until show() runs.
    PageStack* m_pages = nullptr;
};

// The rows come in pairs on each side of a breakpoint, for example 459 gives 1 column and 460
// gives 2. The breakpoints are 460, 700, 1100 and 1600. The ratio and the margin change only at
// 460, 1100 and 1600. Widths 0 and 4000 check both ends.
TEST(ModuleGridLayoutTest, ColumnsFollowTheWidth) {
    struct Case {
        int width;
        int columns;
        double ratio;
        int margin;
    };
    for (const Case c : {Case{0, 1, 2.5, 40}, {459, 1, 2.5, 40}, {460, 2, 1.6, 18}, {699, 2, 1.6, 18},
                         {700, 3, 1.6, 18}, {1099, 3, 1.6, 18}, {1100, 4, 1.9, 30}, {1599, 4, 1.9, 30},
                         {1600, 5, 2.5, 30}, {4000, 5, 2.5, 30}}) {
        SCOPED_TRACE(c.width);
        const ModuleGridLayout layout = ModuleGridLayout::forWidth(c.width);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_DOUBLE_EQ(layout.aspectRatio, c.ratio);
        EXPECT_EQ(layout.cardMargin, c.margin);
    }
}

TEST(SavedProjectsSheetTest, VersionAndDateLine) {
    // Only the exact string "6.3.0" counts as current: a pre-release suffix, a missing patch
    // number or an empty string does not.
    EXPECT_TRUE(SavedProjectsSheet::versionIsCurrent(QStringLiteral("6.3.0")));
    for (const char* other : {"6.2.9", "6.3.0-beta", "", "6.3"}) EXPECT_FALSE(SavedProjectsSheet::versionIsCurrent(QString::fromLatin1(other)));
    // The format is day-month-year with a two-digit year, and the time is dropped. The year 2100
    // therefore becomes "00", as the next line shows.
    EXPECT_EQ(SavedProjectsSheet::shortDate(DateTime::fromFields(2024, 3, 7, 23, 59)), QStringLiteral("07-03-24"));
    EXPECT_EQ(SavedProjectsSheet::shortDate(DateTime::fromFields(2100, 12, 31)), QStringLiteral("31-12-00"));
}

TEST_F(ProjectScreensTest, TheGridShowsTheUsersModulesAndItsColumnsFollowTheWindow) {
    MyProjectsScreen* screen = showMyProjects(1000);
    QStringList types;
    for (ModuleCard* card : screen->grid()->cards()) types << card->module().type;
    // Modules the service does not list are shown too, without the right to use them.
    EXPECT_EQ(types, (QStringList{"cam", "gear", "spline_coupling", "screw", "bearing"}));
    // These widths match the ModuleGridLayout breakpoints (459→1, 460→2, 1600→5), so the live grid
    // must agree with forWidth().
    for (const auto& [width, columns] : {std::pair{459, 1}, {460, 2}, {1600, 5}}) {
        SCOPED_TRACE(width);
        m_window->resize(width, 300); // short: the grid scrolls, the columns stay
        ASSERT_TRUE(eventually([&] { return screen->grid()->columns() == columns; }));
    }
}

// Screw has passed its date, and bearing was never granted to ana. Both count as inactive. The
// fade is checked on the card's parent widget, not on the card itself.
TEST_F(ProjectScreensTest, AnExpiredModuleIsFadedAndItsButtonsAreDisabled) {
    MyProjectsScreen* screen = showMyProjects();
    for (ModuleCard* card : screen->grid()->cards()) {
        SCOPED_TRACE(card->module().type.toStdString());
        const bool expired = card->module().type == QLatin1String("screw") || card->module().type == QLatin1String("bearing");
        EXPECT_EQ(card->isActive(), !expired);
        EXPECT_EQ(card->findChild<QToolButton*>(QStringLiteral("new-project-button"))->isEnabled(), !expired);
        EXPECT_EQ(card->findChild<QToolButton*>(QStringLiteral("open-project-button"))->isEnabled(), !expired);
        EXPECT_EQ(card->parentWidget()->graphicsEffect() != nullptr, expired);
    }
}

TEST_F(ProjectScreensTest, NewProjectOpensTheModuleWithAnEmptyProjectOfItsKind) {
    MyProjectsScreen* screen = showMyProjects();
    struct Case {
        const char* module;
        const char* screen;
        const char* projectType;
    };
    // The second case expects the login screen and a project of type cam for the spline_coupling
    // card. Each case pops back afterwards, so the next one starts again at depth 1.
    for (const Case c : {Case{"gear", "GearScreen", "gear"}, {"spline_coupling", "LoginScreen", "cam"}}) {
        SCOPED_TRACE(c.module);
        for (ModuleCard* card : screen->grid()->cards()) {
            if (card->module().type == QLatin1String(c.module))
                QTest::mouseClick(card->findChild<QToolButton*>(QStringLiteral("new-project-button")), Qt::LeftButton);
        }
        // Depth 2 means the grid page with the module page pushed on top of it.
        ASSERT_EQ(m_pages->depth(), 2);
        EXPECT_STREQ(m_pages->top()->metaObject()->className(), c.screen);
        ASSERT_TRUE(Manager::instance().project);
        EXPECT_EQ(Manager::instance().project->type, QLatin1String(c.projectType));
        // An empty id marks a new project that has not been saved yet.
        EXPECT_TRUE(Manager::instance().project->id.isEmpty());
        m_pages->pop();
    }
}

TEST_F(ProjectScreensTest, TheSheetSortsAndShowsTheModulesProjects) {
    // The 20 ms pauses give each save its own stamp, so newest and oldest order is decided. Three
    // of the projects are gear and one is cam, which the gear sheet must leave out.
    saveProject(QStringLiteral("gear"), QStringLiteral("beta"));
    QTest::qWait(20);
    saveProject(QStringLiteral("gear"), QStringLiteral("Alpha"));
    QTest::qWait(20);
    saveProject(QStringLiteral("cam"), QStringLiteral("a cam"));
    QTest::qWait(20);
    saveProject(QStringLiteral("gear"), QStringLiteral("Zeta"));
    MyProjectsScreen* screen = showMyProjects();
    SavedProjectsSheet* list = openSheetOf(screen, QStringLiteral("gear"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ModalOverlay::openOver(m_window.get()).size(), 1); // the wait has closed
    // The sheet opens covering 0.8 of the window.
    EXPECT_NEAR(list->overlay()->sheetFraction(), 0.8, 1e-9);
    EXPECT_EQ(sheetTitles(), (QStringList{"Zeta", "Alpha", "beta"}));
    QTest::mouseClick(list->findChild<QToolButton*>(QStringLiteral("sort-oldest")), Qt::LeftButton);
    EXPECT_EQ(sheetTitles(), (QStringList{"beta", "Alpha", "Zeta"}));
    QTest::mouseClick(list->findChild<QToolButton*>(QStringLiteral("sort-alphabet")), Qt::LeftButton);
    // The alphabetical sort ignores case: "Alpha", "beta", "Zeta". Plain byte order would put
    // "Zeta" before "beta", because uppercase letters sort first.
    EXPECT_EQ(sheetTitles(), (QStringList{"Alpha", "beta", "Zeta"}));
    QTest::mouseClick(list->findChild<QToolButton*>(QStringLiteral("sort-newest")), Qt::LeftButton);
    EXPECT_EQ(sheetTitles(), (QStringList{"Zeta", "Alpha", "beta"}));
    EXPECT_EQ(screen->projects().size(), 4); // sorting the sheet leaves the page's list alone

    // Dragging the grip keeps the sheet between half and nine tenths of the window.
    list->overlay()->setSheetFraction(0.2);
    // A fraction below the range is clamped: 0.2 becomes 0.5. Above it, 1.0 becomes 0.9.
    EXPECT_NEAR(list->overlay()->sheetFraction(), 0.5, 1e-9);
    list->overlay()->setSheetFraction(1.0);
    EXPECT_NEAR(list->overlay()->sheetFraction(), 0.9, 1e-9);

    // A tap outside closes it; a module without projects says so.
    QTest::mouseClick(list->overlay(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(eventually([&] { return sheet() == nullptr; }));
    // No project was saved for spline_coupling, so the sheet still opens and shows the
    // "no-projects" label instead of rows.
    openSheetOf(screen, QStringLiteral("spline_coupling"));
    ASSERT_NE(sheet(), nullptr);
    EXPECT_NE(sheet()->findChild<QLabel*>(QStringLiteral("no-projects")), nullptr);
}

TEST_F(ProjectScreensTest, RowsColourOldVersionsAndTappingOneOpensItsModule) {
    const std::shared_ptr<Project> project = saveProject(QStringLiteral("gear"), QStringLiteral("Pinion"));
    MyProjectsScreen* screen = showMyProjects();
    openSheetOf(screen, QStringLiteral("gear"));
    QLabel* version = sheet()->findChild<QLabel*>(QStringLiteral("project-version"));
    // The label reads "v" followed by the stored version, and a version equal to the current one
    // is not marked outdated.
    EXPECT_EQ(version->text(), QStringLiteral("v6.3.0"));
    EXPECT_FALSE(version->property("outdated").toBool());
    // The same row built from an older project is marked.
    ProjectSummary old = projectToSummary(*project);
    old.version = QStringLiteral("6.2.0");
    // A second sheet is built straight from a summary whose version is 6.2.0, so the check does
    // not need an old project on the service. It is closed again before the real sheet is used.
    SavedProjectsSheet* oldSheet = SavedProjectsSheet::open(screen, m_blocs->manager(), {old});
    EXPECT_TRUE(oldSheet->findChild<QLabel*>(QStringLiteral("project-version"))->property("outdated").toBool());
    oldSheet->overlay()->closeOverlay();

    QWidget* row = sheet()->findChild<QWidget*>(QStringLiteral("project-row"));
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, 10));
    // Tapping a row loads the project, pushes its module page over the grid and closes the sheet.
    ASSERT_TRUE(eventually([&] { return m_pages->depth() == 2; }, 10000));
    EXPECT_STREQ(m_pages->top()->metaObject()->className(), "GearScreen");
    EXPECT_EQ(Manager::instance().project->title, QStringLiteral("Pinion"));
    ASSERT_TRUE(eventually([&] { return sheet() == nullptr; }));
}

TEST_F(ProjectScreensTest, RenameDuplicateAndDeleteFromTheSheet) {
    saveProject(QStringLiteral("gear"), QStringLiteral("Crown"));
    MyProjectsScreen* screen = showMyProjects();
    openSheetOf(screen, QStringLiteral("gear"));

    // A name of blanks changes nothing and sends nothing.
    QTest::mouseClick(sheet()->findChild<QToolButton*>(QStringLiteral("rename-project")), Qt::LeftButton);
    ASSERT_NE(dialog(QStringLiteral("rename-project-dialog")), nullptr);
    auto* field = dialog(QStringLiteral("rename-project-dialog"))->findChild<QLineEdit*>();
    EXPECT_EQ(field->text(), QStringLiteral("Crown"));
    EXPECT_TRUE(field->hasFocus());
    // A name made only of blanks trims to nothing and counts as no change. The 300 ms wait gives
    // any request time to show up in the journal before the check that none was sent.
    field->setText(QStringLiteral("   "));
    press(QStringLiteral("rename-project-dialog"), 1);
    QTest::qWait(300);
    EXPECT_EQ(sheetTitles(), QStringList{"Crown"});
    EXPECT_FALSE(sent(service().journal(), "PUT", "/api/project/rename/"));

    QTest::mouseClick(sheet()->findChild<QToolButton*>(QStringLiteral("rename-project")), Qt::LeftButton);
    // The leading and trailing spaces are trimmed: "  Ring gear " is stored and shown as "Ring
    // gear". A new project's title keeps its spaces (see
    // NewProjectKeepsTheTitleAsTypedAndIgnoresBlanks).
    dialog(QStringLiteral("rename-project-dialog"))->findChild<QLineEdit*>()->setText(QStringLiteral("  Ring gear "));
    press(QStringLiteral("rename-project-dialog"), 1);
    EXPECT_EQ(sheetTitles(), QStringList{"Ring gear"});
    EXPECT_EQ(snack(), QStringLiteral("Project renamed to \"Ring gear\""));
    ASSERT_TRUE(service().waitForJournal([](const auto& j) { return sent(j, "PUT", "/api/project/rename/"); }));

    // The copy comes first, whatever the order chosen before.
    QTest::mouseClick(sheet()->findChild<QToolButton*>(QStringLiteral("sort-alphabet")), Qt::LeftButton);
    QTest::mouseClick(sheet()->findChild<QToolButton*>(QStringLiteral("duplicate-project")), Qt::LeftButton);
    // The copy's title is the original title plus " (copia)". Under the alphabetical sort chosen
    // just before, "Ring gear" would come before the copy, yet the copy is listed first.
    EXPECT_EQ(sheetTitles(), (QStringList{"Ring gear (copia)", "Ring gear"}));
    EXPECT_EQ(snack(), QStringLiteral("Project duplicated: \"Ring gear (copia)\""));
    ASSERT_TRUE(service().waitForJournal([](const auto& j) { return sent(j, "POST", "/api/project/duplicate"); }));

    // Delete: the message at once, the row half a second later.
    QTest::mouseClick(sheet()->findChildren<QToolButton*>(QStringLiteral("delete-project")).at(1), Qt::LeftButton);
    auto* question = dialog(QStringLiteral("delete-project-dialog"))->findChild<QLabel*>(QStringLiteral("delete-dialog-message"));
    // The question is followed by a line made of the project type, a colon and the title.
    EXPECT_EQ(question->text(), QStringLiteral("Delete this project?\ngear: Ring gear"));
    // (3, 3) lies on the overlay outside its card. This dialog, unlike the sheet, ignores such a
    // tap.
    QTest::mouseClick(dialog(QStringLiteral("delete-project-dialog")), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_NE(dialog(QStringLiteral("delete-project-dialog")), nullptr); // a tap outside does not close it
    press(QStringLiteral("delete-project-dialog"), 1);
    EXPECT_EQ(snack(), QStringLiteral("Project deleted"));
    // Right after the confirmation both rows are still listed. Within 2 s only the copy remains.
    EXPECT_EQ(sheetTitles().size(), 2);
    ASSERT_TRUE(eventually([&] { return sheetTitles() == QStringList{"Ring gear (copia)"}; }, 2000));
    ASSERT_TRUE(service().waitForJournal([](const auto& j) { return sent(j, "DELETE", "/api/project/"); }));
}

// The service is stopped after the grid is filled. Opening a module then shows the wait overlay
// and, once the request fails, an error dialog. The wait overlay is gone, no sheet opens and the
// grid keeps its five cards.
TEST_F(ProjectScreensTest, AFailedFetchClosesTheWaitAndShowsTheError) {
    MyProjectsScreen* screen = showMyProjects();
    service().stop(); // the service goes away after the page was filled
    for (ModuleCard* card : screen->grid()->cards()) {
        if (card->module().type == QLatin1String("gear"))
            QTest::mouseClick(card->findChild<QToolButton*>(QStringLiteral("open-project-button")), Qt::LeftButton);
    }
    EXPECT_NE(find(QStringLiteral("modal-wait")), nullptr);
    // Up to 15 s are allowed here, longer than the other waits, for the request to the stopped
    // service to fail.
    ASSERT_TRUE(eventually([&] { return dialog(QStringLiteral("error-dialog")) != nullptr; }, 15000));
    EXPECT_EQ(find(QStringLiteral("modal-wait")), nullptr);
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_EQ(screen->grid()->cards().size(), 5); // the grid keeps what it had
}

TEST_F(ProjectScreensTest, BrightnessIsOfferedFromFiveHundredPixels) {
    MyProjectsAppBar bar(*m_blocs, Manager::instance().user);
    // At 499 px the menu has no Brightness entry; at 500 px it does.
    for (const auto& [width, offered] : {std::pair{499, false}, std::pair{500, true}}) {
        SCOPED_TRACE(width);
        bar.resize(width, 57);
        QMenu menu;
        bar.fillMenu(&menu);
        const QList<QAction*> actions = menu.actions();
        EXPECT_EQ(std::any_of(actions.begin(), actions.end(),
                              [](QAction* a) { return a->text() == QLatin1String("Brightness"); }),
                  offered);
    }
}

TEST_F(ProjectScreensTest, TheAdminEntryIsOnlyForAdministrators) {
    for (const auto& [name, password, admin] :
         {std::tuple{"ana", "s3cret-Ana", false}, std::tuple{"root", "s3cret-Root", true}}) {
        SCOPED_TRACE(name);
        // Signing in again inside the loop replaces Manager's user, and each bar is built from the
        // user signed in at that point. Separators are skipped so that only the entry texts are
        // compared.
        signInAs(name, password);
        MyProjectsAppBar bar(*m_blocs, Manager::instance().user);
        QMenu menu;
        bar.fillMenu(&menu);
        QStringList entries;
        for (QAction* action : menu.actions())
            if (!action->isSeparator()) {
                entries << action->text();
            }
        const QStringList common{"Tutorial", "Log Out"};
        EXPECT_EQ(entries.contains(QStringLiteral("Admin dashboard")), admin);
        for (const QString& entry : common) EXPECT_TRUE(entries.contains(entry));
    }
}

// The module bar over a gear screen showing `project`.
class ModuleBarTest : public ProjectScreensTest {
protected:
    // The bar reads the project through a getter that returns m_shown, while
    // Manager::instance().project is set to the same object. The page is the bottom of the stack,
    // so depth 1 means no module page has been pushed.
    ModuleAppBar* showModuleBar(std::shared_ptr<Project> project) {
        Manager::instance().project = project;
        m_shown = project;
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        m_bar = new ModuleAppBar(*m_blocs, [this] { return m_shown; }, page);
        column->addWidget(m_bar);
        column->addStretch(1);
        show(page);
        return m_bar;
    }
    void click(const char* name) {
        QTest::mouseClick(m_bar->findChild<QToolButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    std::shared_ptr<Project> m_shown;
    ModuleAppBar* m_bar = nullptr;
};

TEST_F(ModuleBarTest, EveryAnswerOfTheSavePrompt) {
    struct Case {
        const char* name;
        const char* title;
        bool unsaved;
        std::optional<int> button; // nullopt: a tap outside the dialog
        bool goesOn;
        bool markAfter;
        const char* message;
        bool saves;
    };
    // Fields in order: title, unsaved flag, button (nullopt for a tap outside), whether the
    // callback answers go on, the unsaved flag afterwards, the snack message ("" means not
    // checked) and whether a save is sent. "no" goes on and clears the flag without saving. "tap
    // outside" stays and keeps the flag. "yes" without a title stays, keeps the flag and shows a
    // message.
    const Case cases[] = {
        {"nothing unsaved", "Spur", false, std::nullopt, true, false, "", false},
        {"yes with a title", "Spur", true, 1, true, false, "Saved as: Spur", true},
        {"yes without a title", "", true, 1, false, true, "Please enter a project name before saving.", false},
        {"no", "Spur", true, 0, true, false, "", false},
        {"tap outside", "Spur", true, std::nullopt, false, true, "", false},
    };
    std::shared_ptr<Project> project = Project::empty(QStringLiteral("gear"), Manager::instance().user.id);
    showModuleBar(project);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project->title = QString::fromLatin1(c.title);
        Manager::instance().hasUnsavedChanges = c.unsaved;
        const int posts = count(service().journal(), "POST", "/api/project");
        std::optional<bool> answer;
        ProjectActions::maybeSaveProject(m_bar, m_blocs->manager(), project, [&](bool goOn) { answer = goOn; });
        if (c.unsaved) {
            ASSERT_NE(dialog(QStringLiteral("save-project-dialog")), nullptr);
            // While the prompt is open the callback has not run: the answer comes only with a
            // choice.
            EXPECT_FALSE(answer.has_value());
            if (c.button) {
                press(QStringLiteral("save-project-dialog"), *c.button);
            } else {
                QTest::mouseClick(dialog(QStringLiteral("save-project-dialog")), Qt::LeftButton, {}, QPoint(4, 4));
            }
        } else {
            EXPECT_EQ(dialog(QStringLiteral("save-project-dialog")), nullptr);
        }
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.goesOn);
        EXPECT_EQ(Manager::instance().hasUnsavedChanges, c.markAfter);
        if (*c.message) {
            EXPECT_EQ(snack(), QString::fromUtf8(c.message));
        }
        if (c.saves) {
            EXPECT_TRUE(service().waitForJournal(
                [&](const auto& j) { return count(j, "POST", "/api/project") > posts; }, 10000));
            // The saving case waits for the id before the next case starts, so the save has
            // finished first.
            ASSERT_TRUE(eventually([&] { return !project->id.isEmpty(); }, 10000));
        }
        // The current snack bar is removed so that the next case cannot read this case's message.
        // The short wait lets deleteLater run.
        if (SnackBar* bar = SnackBar::current(m_window.get())) bar->deleteLater();
        QTest::qWait(1);
    }
}

TEST_F(ModuleBarTest, TheKeyboardStaysInThePromptAndEnterAnswersYes) {
    std::shared_ptr<Project> project = Project::empty(QStringLiteral("gear"), Manager::instance().user.id);
    project->title = QStringLiteral("Bevel");
    showModuleBar(project);
    Manager::instance().hasUnsavedChanges = true;
    std::optional<bool> answer;
    ProjectActions::maybeSaveProject(m_bar, m_blocs->manager(), project, [&](bool goOn) { answer = goOn; });
    ModalOverlay* prompt = dialog(QStringLiteral("save-project-dialog"));
    ASSERT_NE(prompt, nullptr);
    // Each of six Tabs must leave focus on the prompt or inside it, so keyboard focus can never
    // move out to the bar behind it.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(eventually([&] {
            QWidget* focus = QApplication::focusWidget();
            return focus == prompt || prompt->isAncestorOf(focus);
        }));
    }
    // Return on the prompt answers yes, which saves under the title "Bevel".
    QTest::keyClick(prompt, Qt::Key_Return);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(*answer);
    EXPECT_EQ(snack(), QStringLiteral("Saved as: Bevel"));
    // Answered before the test ends, so that no request outlives this service.
    ASSERT_TRUE(eventually([&] { return !project->id.isEmpty(); }, 10000));
}

TEST_F(ModuleBarTest, SaveWithoutATitleSendsNothing) {
    std::shared_ptr<Project> project = Project::empty(QStringLiteral("gear"), Manager::instance().user.id);
    showModuleBar(project);
    Manager::instance().hasUnsavedChanges = true;
    // The project has no title, so both the button and Ctrl+S refuse to save: a message is shown,
    // the unsaved flag stays and no POST or PUT reaches the service within the 400 ms wait.
    click("save-button");
    EXPECT_EQ(snack(), QStringLiteral("Please enter a project name before saving."));
    EXPECT_TRUE(Manager::instance().hasUnsavedChanges);
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::qWait(400);
    EXPECT_FALSE(sent(service().journal(), "POST", "/api/project"));
    EXPECT_FALSE(sent(service().journal(), "PUT", "/api/project"));

    project->title = QStringLiteral("Helical");
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier); // the keyboard saves too
    EXPECT_EQ(snack(), QStringLiteral("Saved as: Helical"));
    EXPECT_FALSE(Manager::instance().hasUnsavedChanges);
    EXPECT_TRUE(service().waitForJournal([](const auto& j) { return sent(j, "POST", "/api/project"); }, 10000));
    ASSERT_TRUE(eventually([&] { return !project->id.isEmpty(); }, 10000));
}

TEST_F(ModuleBarTest, NewProjectKeepsTheTitleAsTypedAndIgnoresBlanks) {
    std::shared_ptr<Project> shown = Project::empty(QStringLiteral("gear"), Manager::instance().user.id);
    showModuleBar(shown);
    click("new-project-button");
    auto* field = dialog(QStringLiteral("new-project-dialog"))->findChild<QLineEdit*>();
    EXPECT_TRUE(field->hasFocus());
    field->setText(QStringLiteral("   "));
    // A blank title leaves the shown project in place and pushes no page.
    press(QStringLiteral("new-project-dialog"), 1);
    EXPECT_EQ(Manager::instance().project, shown);
    EXPECT_EQ(m_pages->depth(), 1);

    QTest::keyClick(m_window.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_NE(dialog(QStringLiteral("new-project-dialog")), nullptr);
    QTest::keyClicks(dialog(QStringLiteral("new-project-dialog"))->findChild<QLineEdit*>(), QStringLiteral(" Worm "));
    QTest::keyClick(dialog(QStringLiteral("new-project-dialog"))->findChild<QLineEdit*>(), Qt::Key_Return);
    ASSERT_NE(Manager::instance().project, shown);
    // The title keeps the spaces exactly as typed, unlike rename, and the new project takes the
    // bar's module type.
    EXPECT_EQ(Manager::instance().project->title, QStringLiteral(" Worm "));
    EXPECT_EQ(Manager::instance().project->type, QStringLiteral("gear"));
    EXPECT_EQ(snack(), QStringLiteral("Project \" Worm \" created"));
    EXPECT_EQ(m_pages->depth(), 2);
    EXPECT_STREQ(m_pages->top()->metaObject()->className(), "GearScreen");
    EXPECT_TRUE(service().waitForJournal([](const auto& j) { return sent(j, "POST", "/api/project"); }, 10000));
    ASSERT_TRUE(eventually([&] { return !Manager::instance().project->id.isEmpty(); }, 10000));
}

TEST_F(ModuleBarTest, TheOpenFlowSaysWhenThereIsNothingToOpen) {
    showModuleBar(Project::empty(QStringLiteral("gear"), Manager::instance().user.id));
    click("open-project-list-button");
    // The user has no projects at all, so opening only shows a message and no sheet.
    ASSERT_TRUE(eventually([&] { return snack() == QStringLiteral("No projects available for this module."); }, 10000));
    EXPECT_EQ(sheet(), nullptr);

    saveProject(QStringLiteral("cam"), QStringLiteral("Only a cam"));
    // After a cam project exists, Ctrl+O opens the sheet for the gear bar, and the sheet shows the
    // no-projects label because none of the projects is a gear project.
    QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(eventually([&] { return sheet() != nullptr; }, 10000));
    EXPECT_NE(sheet()->findChild<QLabel*>(QStringLiteral("no-projects")), nullptr);
}

TEST_F(ModuleBarTest, ExportThenImportGivesTheSameProjectAsANewUnsavedOne) {
    std::shared_ptr<Project> project = saveProject(QStringLiteral("gear"), QStringLiteral("Exported / pair"));
    showModuleBar(project);
    QTemporaryDir folder;
    QString suggested;
    const QString path = folder.filePath(QStringLiteral("pair.json"));
    // The same path is returned for both export and import, so the import reads the file just
    // written. The suggested name is recorded only for the save dialog.
    ProjectActions::setFileChooser([&](QWidget*, bool forSaving, const QString& name) {
        if (forSaving) suggested = name;
        return path;
    });
    m_bar->exportProject();
    // The suggested name is the title with "/" replaced by "_" plus ".json": "Exported / pair"
    // becomes "Exported _ pair.json".
    EXPECT_EQ(suggested, QStringLiteral("Exported _ pair.json"));
    ASSERT_TRUE(QFile::exists(path));

    m_bar->importProject();
    const std::shared_ptr<Project> imported = Manager::instance().project;
    ASSERT_TRUE(imported);
    ASSERT_NE(imported, project);
    // The imported project is a new object with no id, owned by the signed-in user and marked
    // unsaved.
    EXPECT_TRUE(imported->id.isEmpty());
    EXPECT_EQ(imported->userId, Manager::instance().user.id);
    EXPECT_TRUE(Manager::instance().hasUnsavedChanges);
    // Equal to the project the file holds, but for who owns it and the stamp of each writing.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    Json expected = Project::fromJsonText(std::string_view(bytes.constData(), size_t(bytes.size())))->toJson();
    Json actual = imported->toJson();
    for (Json* json : {&expected, &actual}) {
        // Each of these keys is erased from both sides before the compare, so only they may
        // differ.
        for (const char* key : {"id", "userId", "clientButtonPressedAt"}) json->erase(key);
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(imported->title, QStringLiteral("Exported / pair"));
    EXPECT_STREQ(m_pages->top()->metaObject()->className(), "GearScreen");
}

TEST_F(ModuleBarTest, ABadFileChangesNothing) {
    std::shared_ptr<Project> project = Project::empty(QStringLiteral("gear"), Manager::instance().user.id);
    showModuleBar(project);
    QTemporaryDir folder;
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Two files are not project JSON at all, one is a list, and one is a well-formed project of
    // type spline_coupling shown under the gear bar. Every one of them must give an error dialog
    // and leave the shown project and the unsaved flag as they were.
    for (const Case& c : {Case{"not json", "PK\x03\x04 zip"}, Case{"not a project", "{\"hello\": 1}"},
                          Case{"a list", "[1, 2]"}, Case{"a spline project", QByteArray::fromStdString(
                                                              Project::empty(QStringLiteral("spline_coupling"), QStringLiteral("u"))->toJsonText())}}) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        // The lambda captures this iteration's path by reference and is called during
        // importProject(), before the path goes out of scope.
        ProjectActions::setFileChooser([&](QWidget*, bool, const QString&) { return path; });
        m_bar->importProject();
        ASSERT_NE(dialog(QStringLiteral("error-dialog")), nullptr);
        EXPECT_EQ(Manager::instance().project, project);
        EXPECT_FALSE(Manager::instance().hasUnsavedChanges);
        // Button 0 closes the error dialog, and the short wait gives the closing a turn of the
        // event loop before the next file is tried.
        press(QStringLiteral("error-dialog"), 0);
        QTest::qWait(1);
    }
    // None of the failed imports pushed a page.
    EXPECT_EQ(m_pages->depth(), 1);
}

} // namespace
