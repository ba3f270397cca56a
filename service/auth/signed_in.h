#pragma once

#include "http/router.h"

#include <QString>
#include <functional>

class Authenticator;

using SignedInHandler =
    std::function<HttpResponse(const HttpRequest&, const Router::Params&, const QString& userId)>;

// A route handler for signed-in users only: without a valid token the answer is 401, otherwise
// the handler runs with the token's user id.
Router::Handler signedIn(const Authenticator& auth, SignedInHandler handler);
