#include "bloc/auth/auth_bloc.h"

#include "models/decode_error.h"
#include "models/manager.h"
#include "resources/utils/build_settings.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QUuid>

Q_DECLARE_LOGGING_CATEGORY(lcBloc)

namespace {

User temporaryGuest(const QString& accessCode) {
    User guest = User::empty();
    guest.name = QStringLiteral("qevt");
    guest.surname = QStringLiteral("qevt");
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    guest.username = accessCode + QLatin1Char('_') + uuid.left(8);
    guest.password = accessCode;
    guest.email = QStringLiteral(".");
    guest.role = Role::qevt83;
    guest.initModulesByRole();
    return guest;
}

} // namespace

AuthBloc::AuthBloc(std::shared_ptr<const UserRepo> repo, QObject* parent)
    : Bloc(GuestState{}, parent), m_repo(std::move(repo)) {}

QCoro::Task<> AuthBloc::handle(AuthEvent event) {
    if (auto* authenticate = std::get_if<UserAuthenticateEvent>(&event)) {
        co_await onAuthenticate(std::move(*authenticate));
    } else {
        co_await onLogout(std::get<UserLogoutEvent>(std::move(event)));
    }
}

QCoro::Task<> AuthBloc::onAuthenticate(UserAuthenticateEvent event) {
    QPointer self{this};
    const auto repo = m_repo; // the calls below may outlive this holder
    emitState(AuthenticatingState{});

    QString username = event.username;
    const QString accessCode = BuildSettings::current().guestAccessCode;
    if (username == accessCode) {
        const User guest = temporaryGuest(accessCode);
        co_await repo->createUser(guest.toJson()); // a failure shows as the sign-in's own failure
        username = guest.username;
    }
    co_await repo->logoutUser(username); // ends any session the service still holds for that name
    const ApiResult answer = co_await repo->authUser(username, event.password);
    if (!self) co_return; // the application restarted meanwhile

    if (const int* status = std::get_if<int>(&answer)) {
        emitState(AuthenticationErrorState{*status});
        co_return;
    }
    try {
        Manager::instance().user = User::fromJson(std::get<Json>(answer));
    } catch (const DecodeError& error) {
        // A 200 whose body is no usable user is still a failed sign-in, not a hang.
        qCWarning(lcBloc).noquote() << "Error authUser:" << error.what();
        emitState(AuthenticationErrorState{200});
        co_return;
    }
    emitState(AuthenticatedState{});
}

QCoro::Task<> AuthBloc::onLogout(UserLogoutEvent event) {
    QPointer self{this};
    const auto repo = m_repo;
    co_await repo->logoutUser(Manager::instance().user.username);
    if (event.role == Role::qevt83) {
        // Built and sent now, while the guest's own token is still the session's; nobody waits for it.
        [[maybe_unused]] auto pending = repo->deleteUser(event.userId, event.role);
    }
    Manager::instance().user = User::empty();
    if (!self) co_return;
    emitState(NotAuthenticatedState{});
}
