#include "screens/my_projects/my_projects_screen.h"

#include "bloc/app_blocs.h"
#include "bloc/auth/auth_bloc.h"
#include "models/manager.h"
#include "widgets/appearance_menu.h"
#include "widgets/icon_button.h"
#include "widgets/top_bar.h"

#include <QLabel>
#include <QVBoxLayout>

MyProjectsScreen::MyProjectsScreen(AppBlocs& blocs, QWidget* parent)
    : PlaceholderPage(QStringLiteral("My projects"), Back::None, parent) {
    setObjectName(QStringLiteral("my-projects-screen"));
    TopBar* bar = topBar();

    auto* more = new IconButton(QStringLiteral("more_vert"), bar->inkRole());
    more->setObjectName(QStringLiteral("more-menu"));
    more->setToolTip(QStringLiteral("More"));
    more->setPopupMode(QToolButton::InstantPopup);
    more->setMenu(new AppearanceMenu(blocs.theme(), blocs.locale(), more));
    bar->addTrailing(more);

    auto* logout = new IconButton(QStringLiteral("logout"), bar->inkRole());
    logout->setObjectName(QStringLiteral("logout-button"));
    logout->setText(QStringLiteral("Log Out"));
    logout->setToolTip(QStringLiteral("Log Out"));
    AuthBloc& auth = blocs.auth();
    connect(logout, &QToolButton::clicked, this, [&auth] {
        const User& user = Manager::instance().user;
        auth.add(UserLogoutEvent{user.id, user.role});
    });
    bar->addTrailing(logout);

    const QString username = Manager::instance().user.username;
    if (!username.isEmpty()) {
        auto* who = new QLabel(QStringLiteral("Signed in as %1").arg(username), this);
        who->setObjectName(QStringLiteral("signed-in-user"));
        who->setAlignment(Qt::AlignCenter);
        who->setForegroundRole(QPalette::PlaceholderText);
        QFont font = who->font();
        font.setPixelSize(15);
        who->setFont(font);
        // Under the heading, which sits between the body's two stretches.
        body()->insertSpacing(2, 8);
        body()->insertWidget(3, who);
    }
}
