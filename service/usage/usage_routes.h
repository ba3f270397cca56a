/*
 * Declares the administrator-only usage-log route; it keeps references to the log, user store and
 * authenticator, so all three must outlive it.
 */
#pragma once

#include "http/router.h"

class Authenticator;
class UsageLogStore;
class UserStore;

// The usage log under /serverlog, for administrators only.
class UsageRoutes {
public:
    UsageRoutes(const UsageLogStore& log, const UserStore& users, const Authenticator& auth)
        : m_log(log), m_users(users), m_auth(auth) {}

    void addTo(Router& router);

private:
    HttpResponse list(const HttpRequest& request) const;

    const UsageLogStore& m_log;
    const UserStore& m_users;
    const Authenticator& m_auth;
};
