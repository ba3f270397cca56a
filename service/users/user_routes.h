/*
 * Declares the /user route handlers, which keep references to the user and token stores and the
 * authenticator, plus a copy of their Settings.
 */
#pragma once

#include "http/router.h"
#include "json.h"

#include <QString>
#include <chrono>

class Authenticator;
class TokenStore;
class UserStore;

// Sign-in, sign-out and account administration under /user.
class UserRoutes {
public:
    struct Settings {
        // Prefix, role and password that mark an unauthenticated create as a guest sign-up.
        QString guestCode;
        // How long each token issued at sign-in stays valid.
        std::chrono::seconds tokenLifetime;
    };

    UserRoutes(UserStore& users, TokenStore& tokens, const Authenticator& auth, Settings settings);

    void addTo(Router& router);

private:
    HttpResponse signIn(const HttpRequest& request);
    HttpResponse signOut(const HttpRequest& request);
    HttpResponse create(const HttpRequest& request);
    HttpResponse remove(const HttpRequest& request, const QString& id);
    HttpResponse removeTemporary(const HttpRequest& request, const QString& id);

    bool isGuestRequest(const Json& body) const;
    bool callerIsAdmin(const HttpRequest& request) const;

    UserStore& m_users;
    TokenStore& m_tokens;
    const Authenticator& m_auth;
    Settings m_settings;
};
