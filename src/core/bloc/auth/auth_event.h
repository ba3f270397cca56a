/*
 * The two requests the sign-in holder accepts: signing in with credentials, and signing out.
 */
#pragma once

#include "models/user/role.h"

#include <QString>

#include <variant>

struct UserAuthenticateEvent {
    QString username;
    QString password;
};

struct UserLogoutEvent {
    QString userId;
    Role role = Role::student;
};

using AuthEvent = std::variant<UserAuthenticateEvent, UserLogoutEvent>;
