/*
 * Handles sign-in, sign-out, account creation and deletion under /user. Handlers read the caller
 * through the Authenticator's token check, look accounts up in UserStore, and issue or revoke
 * tokens in TokenStore. Admin rights always mean a valid token whose user has the role admin.
 * Temporary guest accounts come from an unauthenticated create that matches the configured guest
 * code, and can later delete themselves even with a revoked token.
 */
#include "users/user_routes.h"

#include "auth/authenticator.h"
#include "auth/password_hasher.h"
#include "http/bad_request.h"
#include "storage/token_store.h"
#include "storage/user_store.h"
#include "users/json_fields.h"
#include "users/user_record.h"

#include <QRegularExpression>

namespace {
const char* const kAdminRole = "admin";

HttpResponse unauthorized() {
    return HttpResponse::message(401, "unauthorized");
}
HttpResponse deleted() {
    return HttpResponse::message(200, "deleted");
}
} // namespace

UserRoutes::UserRoutes(UserStore& users, TokenStore& tokens, const Authenticator& auth, Settings settings)
    : m_users(users), m_tokens(tokens), m_auth(auth), m_settings(std::move(settings)) {}

void UserRoutes::addTo(Router& router) {
    router.add("POST", "/user/auth",
               [this](const HttpRequest& r, const Router::Params&) { return signIn(r); });
    router.add("POST", "/user/logout",
               [this](const HttpRequest& r, const Router::Params&) { return signOut(r); });
    router.add("POST", "/user", [this](const HttpRequest& r, const Router::Params&) { return create(r); });
    router.add("DELETE", "/user/{id}",
               [this](const HttpRequest& r, const Router::Params& p) { return remove(r, p.at(0)); });
    router.add("DELETE", "/user/temporary/{id}",
               [this](const HttpRequest& r, const Router::Params& p) { return removeTemporary(r, p.at(0)); });
}

HttpResponse UserRoutes::signIn(const HttpRequest& request) {
    const Json body = json_fields::parseObject(request.body);
    const QString username = json_fields::requiredString(body, "username");
    const QString password = json_fields::requiredString(body, "password");

    const std::optional<UserRecord> user = m_users.findByUsername(username);
    // Unknown users and users without a password row both end here, with the same answer as a
    // wrong password.
    const std::optional<PasswordHash> stored = user ? m_users.passwordOf(user->id) : std::nullopt;
    if (!stored) {
        // Still passes the password through the hasher, as the wrong-password path below does.
        PasswordHasher::verifyAgainstNothing(password);
        return HttpResponse::message(404, "wrong username or password");
    }
    if (!PasswordHasher::verify(password, *stored))
        return HttpResponse::message(404, "wrong username or password");

    m_users.setOnline(user->id, true);
    // The copy is marked online to match the row just updated, and the token appears under
    // jwtToken only in this answer.
    UserRecord signedIn = *user;
    signedIn.online = true;
    Json answer = signedIn.toJson();
    answer["jwtToken"] = toStd(m_tokens.issue(user->id, m_settings.tokenLifetime));
    return HttpResponse::json(200, answer);
}

HttpResponse UserRoutes::signOut(const HttpRequest& request) {
    const Json body = json_fields::parseObject(request.body);
    const std::optional<UserRecord> user =
        m_users.findByUsername(json_fields::requiredString(body, "username"));
    if (!user)
        return HttpResponse::message(404, "user not found");
    m_users.setOnline(user->id, false);
    // Revoked, not deleted: a guest's token stays good for deleting its own temporary account,
    // which the client does right after signing the guest out.
    m_tokens.revokeAllOf(user->id);
    return HttpResponse::message(200, "logged out");
}

HttpResponse UserRoutes::create(const HttpRequest& request) {
    const TokenCheck caller = m_auth.check(request);
    // Three cases: an admin token creates a permanent account, any other valid token is refused,
    // and no valid token falls to the guest check below.
    if (caller.valid() && !callerIsAdmin(request))
        return unauthorized();

    const Json body = json_fields::parseObject(request.body);
    // Without an account only the guest flow may create one, and only a temporary one.
    if (!caller.valid() && !isGuestRequest(body))
        return unauthorized();

    UserRecord user = UserRecord::fromJson(body);
    const QString password = json_fields::requiredString(body, "password");
    if (password.isEmpty())
        throw BadRequest("\"password\" must not be empty");
    // Only guest-made accounts are temporary.
    user.temporary = !caller.valid();

    const std::optional<UserRecord> created = m_users.create(user, PasswordHasher::hash(password));
    // A taken username gives 400, unlike the 404 of sign-in failures.
    if (!created)
        return HttpResponse::message(400, "username already taken");
    return HttpResponse::json(200, created->toJson());
}

HttpResponse UserRoutes::remove(const HttpRequest& request, const QString& id) {
    if (!callerIsAdmin(request))
        return unauthorized();
    // Deletion here is not limited to temporary accounts.
    if (!m_users.remove(id))
        return HttpResponse::message(404, "user not found");
    return deleted();
}

HttpResponse UserRoutes::removeTemporary(const HttpRequest& request, const QString& id) {
    const TokenCheck caller = m_auth.check(request);
    // A signed-out (revoked) token is usable here; an expired one is not.
    const bool usable = caller.valid() || caller.state == TokenCheck::State::Revoked;
    const std::optional<UserRecord> owner = usable ? m_users.findById(caller.userId) : std::nullopt;
    if (!owner)
        return unauthorized();
    // A signed-out token counts only for a temporary account deleting itself.
    if (!caller.valid() && (!owner->temporary || owner->id != id))
        return unauthorized();

    // A valid admin token may remove any temporary account; a valid non-admin token, or a revoked
    // guest token, may remove only its own id, and the target must still be temporary.
    const bool admin = caller.valid() && owner->role == kAdminRole;
    if (!admin && owner->id != id)
        return HttpResponse::message(404, "user not found");
    const std::optional<UserRecord> target = m_users.findById(id);
    // For admins this is the first check on the target; removing a permanent account needs the
    // other delete route.
    if (!target || !target->temporary)
        return HttpResponse::message(404, "user not found");
    m_users.remove(id);
    return deleted();
}

bool UserRoutes::isGuestRequest(const Json& body) const {
    const auto text = [&body](const char* key) {
        const auto it = body.find(key);
        // Fields that are missing or not strings read as a null QString.
        return it != body.end() && it->is_string() ? toQString(it->get<std::string>()) : QString();
    };
    const QString& code = m_settings.guestCode;
    const QString username = text("username");
    static const QRegularExpression suffix(QStringLiteral("^[0-9a-f]{8}$"));
    // With a guest code of abc, role and password must both be abc and the username abc_ plus
    // eight lowercase hex digits: abc_0a1b2c3d passes, abc_0A1B2C3D and abc_0a1b2c3 do not.
    return text("role") == code && text("password") == code && username.startsWith(code + '_') &&
           suffix.match(username.mid(code.size() + 1)).hasMatch();
}

bool UserRoutes::callerIsAdmin(const HttpRequest& request) const {
    // An admin whose account was deleted after the token was issued is refused, since findById
    // then finds nothing.
    const TokenCheck caller = m_auth.check(request);
    if (!caller.valid())
        return false;
    const std::optional<UserRecord> user = m_users.findById(caller.userId);
    return user && user->role == kAdminRole;
}
