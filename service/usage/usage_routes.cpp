/*
 * Registers GET /serverlog, which returns the whole usage log as a JSON array to a caller whose
 * valid token belongs to an admin account.
 */
#include "usage/usage_routes.h"

#include "auth/authenticator.h"
#include "storage/user_store.h"
#include "usage/usage_log_store.h"

void UsageRoutes::addTo(Router& router) {
    router.add("GET", "/serverlog", [this](const HttpRequest& r, const Router::Params&) { return list(r); });
}

HttpResponse UsageRoutes::list(const HttpRequest& request) const {
    const TokenCheck caller = m_auth.check(request);
    // An invalid token, a deleted user and a non-admin role all get the same 401.
    const std::optional<UserRecord> user = caller.valid() ? m_users.findById(caller.userId) : std::nullopt;
    if (!user || user->role != QLatin1String("admin"))
        return HttpResponse::message(401, "unauthorized");
    Json rows = Json::array();
    for (const UsageRow& row : m_log.all())
        rows.push_back(row.toJson());
    return HttpResponse::json(200, rows);
}
