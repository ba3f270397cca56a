/*
 * Signs users in and out, turning each request into the states screens follow; a guest sign-in
 * first creates a temporary account. Both handlers wait on the repository and publish the outcome.
 */
#pragma once

#include "bloc/auth/auth_event.h"
#include "bloc/auth/auth_state.h"
#include "bloc/bloc.h"
#include "resources/repository/user_repo.h"

#include <memory>

// Signs users in (guests with a temporary account too) and out.
class AuthBloc final : public Bloc<AuthEvent, AuthState> {
    Q_OBJECT
public:
    // Without a repository argument the holder makes its own; passing one lets a caller share or
    // replace it.
    explicit AuthBloc(std::shared_ptr<const UserRepo> repo = std::make_shared<UserRepo>(), QObject* parent = nullptr);

private:
    QCoro::Task<> handle(AuthEvent event) override;
    QCoro::Task<> onAuthenticate(UserAuthenticateEvent event);
    QCoro::Task<> onLogout(UserLogoutEvent event);

    std::shared_ptr<const UserRepo> m_repo;
};
