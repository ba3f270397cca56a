// Renders the main screens to PNG files for a look at them without running a session:
//   zentrik_screenshots <output directory>
// Sign-in answers come from a stand-in repository, so no service is needed. Run it under a
// virtual display (scripts/screenshots.sh) so that pop-up menus can be captured as well.

#include "app/my_app.h"
#include "app/page_stack.h"
#include "app/restart_widget.h"
#include "app/ui_resources.h"
#include "bloc/app_blocs.h"
#include "cubit/locale_cubit.h"
#include "cubit/theme_cubit.h"
#include "resources/repository/user_repo.h"
#include "widgets/appearance_menu.h"

#include <QApplication>
#include <QCoroTimer>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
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
    ApiResult authAnswer = Json{{"id", "u-1"}, {"username", "ana.garcia"}, {"role", "teacher"}};
    bool held = false;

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

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Session {
    std::shared_ptr<StandInUserRepo> repo = std::make_shared<StandInUserRepo>();
    std::unique_ptr<RestartWidget> root;

    Session() {
        const auto answers = repo;
        root = std::make_unique<RestartWidget>([answers] { return new MyApp(new AppBlocs(answers)); });
        root->setWindowFlag(Qt::FramelessWindowHint);
        root->resize(1280, 800);
        root->move(0, 0);
        root->show();
        // Without a window manager nobody activates the window, and focus would not show.
        root->activateWindow();
        settle(200);
    }
    MyApp* app() const { return qobject_cast<MyApp*>(root->child()); }
    QWidget* top() const { return app()->pages()->top(); }

    void look(bool dark, const QString& language) {
        if (dark)
            app()->blocs().theme().toggleTheme();
        app()->blocs().locale().changeLocale(language);
        settle(300);
    }
    void type(const QString& username, const QString& password) {
        top()->findChild<QLineEdit*>(QStringLiteral("username-field"))->setText(username);
        auto* field = top()->findChild<QLineEdit*>(QStringLiteral("password-field"));
        field->setText(password);
        field->setFocus();
    }
    void pressLogin() {
        top()->findChild<QPushButton*>(QStringLiteral("login-button"))->click();
        settle(500);
    }
};

bool save(const QImage& image, const QString& path) {
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    initUiResources();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    bool ok = true;

    const auto shot = [&](const QString& name, const std::function<void(Session&)>& setUp) {
        Session session;
        setUp(session);
        ok = save(session.root->grab().toImage(), out.filePath(name + QStringLiteral(".png"))) && ok;
    };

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
            s.repo->held = true;
            s.type(QStringLiteral("ana.garcia"), QStringLiteral("secret"));
            s.pressLogin();
        });
        shot(QStringLiteral("login-failed-%1").arg(theme), [&](Session& s) {
            s.look(dark, QStringLiteral("en"));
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
            const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1280, 800).toImage();
            ok = save(screen, out.filePath(QStringLiteral("login-menu-%1-es.png").arg(theme))) && ok;
            more->menu()->close();
        }
    }
    return ok ? 0 : 1;
}
