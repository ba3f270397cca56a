/*
 * Wraps a handler so each request is checked first: anything but a valid token gets 401. auth is
 * captured by reference and must outlive the handler.
 */
#include "auth/signed_in.h"

#include "auth/authenticator.h"

Router::Handler signedIn(const Authenticator& auth, SignedInHandler handler) {
    return [&auth, handler = std::move(handler)](const HttpRequest& request, const Router::Params& params) {
        const TokenCheck caller = auth.check(request);
        if (!caller.valid())
            return HttpResponse::message(401, "unauthorized");
        return handler(request, params, caller.userId);
    };
}
