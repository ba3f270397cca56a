#include "resources/repository/user_repo.h"

#include "resources/repository/http.h"

QCoro::Task<ApiResult> UserRepo::authUser(QString username, QString password) const {
    return sendRequest({.method = "POST",
                        .path = QStringLiteral("/user/auth"),
                        .body = Json{{"username", username.toStdString()}, {"password", password.toStdString()}},
                        .operation = QStringLiteral("authUser"),
                        .authorize = false});
}

QCoro::Task<ApiResult> UserRepo::logoutUser(QString username) const {
    return sendRequest({.method = "POST",
                        .path = QStringLiteral("/user/logout/"),
                        .body = Json{{"username", username.toStdString()}},
                        .operation = QStringLiteral("logoutUser"),
                        .authorize = false,
                        .followRedirects = false,
                        .logResponseOnFailure = true});
}

QCoro::Task<ApiResult> UserRepo::createUser(Json userJson) const {
    return sendRequest({.method = "POST",
                        .path = QStringLiteral("/user"),
                        .body = std::move(userJson),
                        .operation = QStringLiteral("createUser")});
}

QCoro::Task<ApiResult> UserRepo::deleteUser(QString userId, Role role) const {
    const QString path = role == Role::qevt83 ? QStringLiteral("/user/temporary/") + userId
                                              : QStringLiteral("/user/") + userId;
    return sendRequest({.method = "DELETE", .path = path, .body = std::nullopt, .operation = QStringLiteral("deleteUser")});
}
