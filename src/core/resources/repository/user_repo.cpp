/*
 * Builds the user-account calls. Each sets its body and flags on an HttpCall and returns
 * sendRequest's classified answer.
 */
#include "resources/repository/user_repo.h"

#include "resources/repository/http.h"

QCoro::Task<ApiResult> UserRepo::authUser(QString username, QString password) const {
    HttpCall call = httpCall("POST", QStringLiteral("/user/auth"), QStringLiteral("authUser"));
    call.body = Json{{"username", username.toStdString()}, {"password", password.toStdString()}};
    call.authorize = false;
    return sendRequest(std::move(call));
}

QCoro::Task<ApiResult> UserRepo::logoutUser(QString username) const {
    HttpCall call = httpCall("POST", QStringLiteral("/user/logout/"), QStringLiteral("logoutUser"));
    call.body = Json{{"username", username.toStdString()}};
    call.authorize = false;
    // Logout sends no token and does not follow a redirect. On failure it logs the status and
    // redirect lines along with the error.
    call.followRedirects = false;
    call.logResponseOnFailure = true;
    return sendRequest(std::move(call));
}

QCoro::Task<ApiResult> UserRepo::createUser(Json userJson) const {
    HttpCall call = httpCall("POST", QStringLiteral("/user"), QStringLiteral("createUser"));
    call.body = std::move(userJson);
    return sendRequest(std::move(call));
}

QCoro::Task<ApiResult> UserRepo::deleteUser(QString userId, Role role) const {
    // Only Role::qevt83 goes to "/user/temporary/"; every other role uses "/user/" followed by the
    // id.
    const QString path = role == Role::qevt83 ? QStringLiteral("/user/temporary/") + userId
                                              : QStringLiteral("/user/") + userId;
    return sendRequest(httpCall("DELETE", path, QStringLiteral("deleteUser")));
}
