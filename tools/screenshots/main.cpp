// Renders the main screens to PNG files for a look at them:
//   zentrik_screenshots <output directory>
// The sign-in pages get their answers from a stand-in repository; the pages after sign-in
// talk to a stand-in service started here, with a seeded account and projects. Run it under a
// virtual display (scripts/screenshots.sh) so that pop-up menus can be captured as well.

#include "app/my_app.h"
#include "app/page_stack.h"
#include "app/restart_widget.h"
#include "app/ui_resources.h"
#include "bloc/app_blocs.h"
#include "cubit/locale_cubit.h"
#include "cubit/theme_cubit.h"
#include "bloc/data_manager/manager_bloc.h"
#include "models/manager.h"
#include "models/project/project.h"
#include "resources/repository/http.h"
#include "resources/repository/user_repo.h"
#include "resources/utils/build_settings.h"
#include "run_sync.h"
#include "screens/modules/module_scaffold.h"
#include "screens/my_projects/module_grid.h"
#include "screens/my_projects/my_projects_screen.h"
#include "screens/my_projects/tutorial_dialog.h"
#include "stand_in_service.h"
#include "stand_in_session.h"
#include "widgets/dialogs.h"
#include "widgets/appearance_menu.h"

#include <QApplication>
#include <QCoroTimer>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

class StandInUserRepo : public UserRepo {
public:
    // The default answer is a user object, so signing in succeeds. main replaces it with 404 to
    // capture the failed-login page.
    ApiResult authAnswer = Json{{"id", "u-1"}, {"username", "ana.garcia"}, {"role", "teacher"}};
    // While true, authUser polls every 10 ms and does not return. The login page is then captured
    // in its pending state.
    bool held = false;

    // Both credentials are ignored. Any username and password get the same answer.
    QCoro::Task<ApiResult> authUser(QString, QString) const override {
        using namespace std::chrono_literals;
        while (held)
            co_await QCoro::sleepFor(10ms);
        co_return authAnswer;
    }
    QCoro::Task<ApiResult> logoutUser(QString) const override { co_return Json::object(); }
    QCoro::Task<ApiResult> createUser(Json) const override { co_return Json::object(); }
    QCoro::Task<ApiResult> deleteUser(QString, Role) const override { co_return Json::object(); }
};

// Runs a nested event loop for ms milliseconds so that timers, layout, painting and pending
// coroutines can progress before the next step or grab.
void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// One fresh application window per capture. repo is shared with the AppBlocs factory, so tests can
// change its answers after the window exists.
struct Session {
    std::shared_ptr<StandInUserRepo> repo = std::make_shared<StandInUserRepo>();
    std::unique_ptr<RestartWidget> root;

    // Signs in through the real repositories when `live`, otherwise through the stand-in one.
    explicit Session(bool live = false, QSize size = {1280, 800}) {
        // A copy of the shared pointer is captured by value, so the factory keeps the repository
        // alive however long RestartWidget holds it.
        const auto answers = repo;
        root = std::make_unique<RestartWidget>(
            [answers, live] { return new MyApp(live ? new AppBlocs() : new AppBlocs(answers)); });
        // A frameless window placed at 0,0 makes the screen region grabbed for menus, from 0,0 to
        // 1280x800, line up with the window.
        root->setWindowFlag(Qt::FramelessWindowHint);
        root->resize(size);
        root->move(0, 0);
        root->show();
        // Without a window manager nobody activates the window, and focus would not show.
        root->activateWindow();
        settle(200);
    }
    // qobject_cast yields null if the root's child is not a MyApp.
    MyApp* app() const { return qobject_cast<MyApp*>(root->child()); }
    // The page currently on top of the page stack. After sign-in this changes from the login page
    // to the next screen.
    QWidget* top() const { return app()->pages()->top(); }

    // The theme is toggled only for dark, so light is whatever a new session starts with. The 300
    // ms settle lets the restyled and retranslated widgets repaint.
    void look(bool dark, const QString& language) {
        if (dark)
            app()->blocs().theme().toggleTheme();
        app()->blocs().locale().changeLocale(language);
        settle(300);
    }
    // Fields are found by object name on the top page. Focus ends on the password field so the
    // focused style appears in the capture.
    void type(const QString& username, const QString& password) {
        top()->findChild<QLineEdit*>(QStringLiteral("username-field"))->setText(username);
        auto* field = top()->findChild<QLineEdit*>(QStringLiteral("password-field"));
        field->setText(password);
        field->setFocus();
    }
    // The 500 ms settle gives the sign-in coroutine and any page change time to finish before the
    // caller grabs.
    void pressLogin() {
        top()->findChild<QPushButton*>(QStringLiteral("login-button"))->click();
        settle(500);
    }
};

// Writes a PNG. On success it prints the path on stdout; on failure it prints an error on stderr
// and returns false, which callers fold into their overall result.
bool save(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// One module entry for the seeded user. The same flag sets both moduleActive and analyticActive;
// inactive entries here also get a past expiration date.
Json module(const char* type, bool active, const char* expires) {
    return {{"type", type}, {"moduleActive", active}, {"expirationDate", expires}, {"analyticActive", active}};
}

// A service with one engineer and a handful of saved projects.
bool startService(StandInService& service) {
    // The order matters: the development CA is trusted, the user is seeded, the service starts,
    // HTTP is pointed at its port, and only then can the sign-in and project uploads succeed. Any
    // failure returns false.
    trustDevCa();
    Json ana = StandInService::seedUser(QStringLiteral("ana.garcia"), QStringLiteral("Screens-Pass-1"),
                                        QStringLiteral("admin"));
    // Five modules, three of them active: cam, gear and screw. These three are also the module
    // routes captured later.
    ana["modules"] = Json::array({module("cam", true, "2999-01-01"), module("gear", true, "2999-01-01"),
                                  module("spline_coupling", false, "2024-01-01"), module("screw", true, "2999-01-01"),
                                  module("bearing", false, "2024-01-01")});
    StandInService::Options options;
    options.seed = Json::array({ana});
    options.journal = false;
    if (!service.start(options)) {
        std::fprintf(stderr, "stand-in service: %s\n", qPrintable(service.errorString()));
        return false;
    }
    // Requests must target the service's port before signInToStandIn, or the sign-in would go
    // elsewhere.
    useStandIn(service.port());
    if (!signInToStandIn(QStringLiteral("ana.garcia"), QStringLiteral("Screens-Pass-1"))) return false;
    struct Saved {
        const char* type;
        const char* title;
        const char* version;
    };
    // Five saved projects: four gear and one cam, with two different versions among them.
    for (const Saved& saved : {Saved{"gear", "Spur pair, conveyor drive", "6.3.0"},
                               Saved{"gear", "Helical stage 2 (copia)", "6.3.0"},
                               Saved{"gear", "Pump gear set", "6.2.1"}, Saved{"cam", "Packaging cam", "6.3.0"},
                               Saved{"gear", "Worm reducer", "6.3.0"}}) {
        // The owner id comes from the signed-in user in Manager, so this loop depends on the
        // sign-in above having succeeded.
        std::unique_ptr<Project> project = Project::empty(QString::fromLatin1(saved.type), Manager::instance().user.id);
        project->title = QString::fromLatin1(saved.title);
        project->version = QString::fromLatin1(saved.version);
        HttpCall create = httpCall("POST", QStringLiteral("/project"), QStringLiteral("screens project"));
        create.body = project->toJson();
        // Each project is POSTed synchronously. A non-JSON reply stops seeding and fails the whole
        // run.
        if (!isJson(runSync(sendRequest(create)))) return false;
        settle(30); // distinct change times, for the sort
    }
    return true;
}

// Signs in as the seeded engineer and waits for the module cards.
MyProjectsScreen* signInLive(Session& s) {
    // Polls up to 100 times at 50 ms, about 5 seconds, for a MyProjectsScreen with at least one
    // module card. It then waits 400 ms more for painting, and returns null on timeout.
    s.type(QStringLiteral("ana.garcia"), QStringLiteral("Screens-Pass-1"));
    s.pressLogin();
    for (int i = 0; i < 100; ++i) {
        auto* screen = s.app()->findChild<MyProjectsScreen*>();
        if (screen && !screen->grid()->cards().isEmpty()) {
            settle(400);
            return screen;
        }
        settle(50);
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    // The output directory is the first argument or "screenshots". The exit code is 1 if it cannot
    // be created or any capture fails.
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    initUiResources();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    bool ok = true;

    // Each shot builds a new Session, applies setUp and grabs only the window. save is evaluated
    // before && ok, so one failure never skips later writes.
    const auto shot = [&](const QString& name, const std::function<void(Session&)>& setUp) {
        Session session;
        setUp(session);
        ok = save(session.root->grab().toImage(), out.filePath(name + QStringLiteral(".png"))) && ok;
    };

    // The first pass needs no service: every sign-in here goes through StandInUserRepo.
    for (const bool dark : {false, true}) {
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        for (const char* language : {"en", "es"}) {
            shot(QStringLiteral("login-%1-%2").arg(theme, QLatin1String(language)),
                 [&](Session& s) { s.look(dark, QString::fromLatin1(language)); });
        }
        shot(QStringLiteral("login-filled-%1").arg(theme), [&](Session& s) {
            s.look(dark, QStringLiteral("en"));
            s.type(QStringLiteral("ana.garcia"), QStringLiteral("correct horse"));
            settle(100);
        });
        shot(QStringLiteral("authenticating-%1").arg(theme), [&](Session& s) {
            s.look(dark, QStringLiteral("en"));
            // With held set, pressing login leaves authUser waiting, so the grab shows the
            // authenticating state.
            s.repo->held = true;
            s.type(QStringLiteral("ana.garcia"), QStringLiteral("secret"));
            s.pressLogin();
        });
        shot(QStringLiteral("login-failed-%1").arg(theme), [&](Session& s) {
            s.look(dark, QStringLiteral("en"));
            // An ApiResult built from 404 instead of a user object, so the login page shows its
            // failure state.
            s.repo->authAnswer = 404;
            s.type(QStringLiteral("ana.garcia"), QStringLiteral("wrong"));
            s.pressLogin();
        });
        shot(QStringLiteral("my-projects-%1").arg(theme), [&](Session& s) {
            s.look(dark, QStringLiteral("en"));
            s.type(QStringLiteral("ana.garcia"), QStringLiteral("secret"));
            s.pressLogin();
        });

        // The menu is a window of its own: capture the screen around the application window.
        {
            Session s;
            s.look(dark, QStringLiteral("es"));
            auto* more = s.top()->findChild<QToolButton*>(QStringLiteral("more-menu"));
            more->menu()->popup(
                more->mapToGlobal(QPoint(more->width() - more->menu()->sizeHint().width(), more->height())));
            settle(400);
            // Window 0 means the whole screen; the 1280x800 region at the origin matches the
            // window placed at 0,0.
            const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1280, 800).toImage();
            ok = save(screen, out.filePath(QStringLiteral("login-menu-%1-es.png").arg(theme))) && ok;
            // Closing the menu before the session is destroyed keeps a stray popup out of later
            // captures.
            more->menu()->close();
        }
    }

    // The service lives until main returns, and every live Session in both theme passes talks to
    // it.
    StandInService service;
    if (!startService(service)) return 1;
    for (const bool dark : {false, true}) {
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        // The same screen is captured at wide and narrow widths with equal height, to show both
        // layouts.
        for (const auto& [label, size] : {std::pair{"wide", QSize(1280, 800)}, std::pair{"narrow", QSize(420, 800)}}) {
            Session s(true, size);
            s.look(dark, QStringLiteral("en"));
            // A failed sign-in marks the run failed, but the window is still saved.
            ok = signInLive(s) && ok;
            ok = save(s.root->grab().toImage(), out.filePath(QStringLiteral("my-projects-%1-%2.png").arg(QLatin1String(label), theme))) && ok;
        }
        {
            Session s(true);
            s.look(dark, QStringLiteral("en"));
            MyProjectsScreen* screen = signInLive(s);
            ok = screen && ok;
            if (screen) {
                // Clicks the open-project button on every gear card; the seeded account has a
                // single gear module.
                for (ModuleCard* card : screen->grid()->cards()) {
                    if (card->module().type == QLatin1String("gear"))
                        card->findChild<QToolButton*>(QStringLiteral("open-project-button"))->click();
                }
                settle(1200);
                ok = save(s.root->grab().toImage(), out.filePath(QStringLiteral("saved-projects-%1.png").arg(theme))) && ok;
            }
        }
        {
            Session s(true);
            s.look(dark, QStringLiteral("en"));
            MyProjectsScreen* screen = signInLive(s);
            ok = screen && ok;
            if (screen) {
                // The tutorial dialog is opened with the projects screen as parent, so it appears
                // inside the grabbed window.
                TutorialDialog::open(screen);
                settle(500);
                ok = save(s.root->grab().toImage(), out.filePath(QStringLiteral("tutorial-%1.png").arg(theme))) && ok;
            }
        }
        // Each route is captured at two sizes. route + 1 drops the leading slash, so "/gear" at
        // medium in dark gives "module-gear-medium-dark".
        for (const char* route : {"/gear", "/cam", "/screw"}) {
            for (const auto& [label, size] : {std::pair{"large", QSize(1280, 800)}, std::pair{"medium", QSize(1000, 760)}}) {
                Session s(true, size);
                s.look(dark, QStringLiteral("en"));
                ok = signInLive(s) && ok;
                // Manager is one instance shared by all sessions, so a project left from an
                // earlier session is cleared before opening the module.
                Manager::instance().project.reset();
                s.app()->pages()->push(QString::fromLatin1(route));
                settle(600);
                // Only the medium size opens the scaffold's drawer, if one is found, so the drawer
                // layout is captured too.
                if (QString::fromLatin1(label) == QLatin1String("medium")) {
                    if (auto* scaffold = s.top()->findChild<ModuleScaffold*>()) scaffold->openDrawer();
                    settle(500);
                }
                const QString name = QStringLiteral("module-%1-%2-%3").arg(QString::fromLatin1(route + 1), QLatin1String(label), theme);
                ok = save(s.root->grab().toImage(), out.filePath(name + QStringLiteral(".png"))) && ok;
            }
        }
        {
            Session s(true);
            s.look(dark, QStringLiteral("en"));
            ok = signInLive(s) && ok;
            s.app()->pages()->push(QStringLiteral("/gear"));
            settle(500);
            // Marking unsaved changes makes the My Projects button raise the save prompt. The flag
            // is cleared afterwards because Manager outlives this session.
            Manager::instance().hasUnsavedChanges = true;
            s.top()->findChild<QToolButton*>(QStringLiteral("my-projects-button"))->click();
            settle(300);
            ok = save(s.root->grab().toImage(), out.filePath(QStringLiteral("save-prompt-%1.png").arg(theme))) && ok;
            Manager::instance().hasUnsavedChanges = false;
        }
        {
            Session s(true);
            s.look(dark, QStringLiteral("en"));
            MyProjectsScreen* screen = signInLive(s);
            ok = screen && ok;
            if (screen) {
                auto* more = screen->findChild<QToolButton*>(QStringLiteral("more-menu"));
                QMenu* menu = more->menu();
                // Opening fills the entries; then the menu is aligned under the button's right edge.
                menu->popup(more->mapToGlobal(QPoint(0, more->height())));
                settle(200);
                // The x offset uses the menu's actual width after opening, not its size hint, so
                // the right edges line up.
                menu->move(more->mapToGlobal(QPoint(more->width() - menu->width(), more->height())));
                settle(200);
                const QImage screenImage = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1280, 800).toImage();
                ok = save(screenImage, out.filePath(QStringLiteral("my-projects-menu-%1.png").arg(theme))) && ok;
                menu->close();
            }
        }
    }
    // 0 only if every sign-in and every image write in both passes succeeded.
    return ok ? 0 : 1;
}
