/*
 * Implements UserRepo without a network. Sign-in appends "name|password" to a list, waits while
 * answers are held, and then returns authAnswer. Logout records the name, and create and delete
 * answer an empty object.
 */
#include "fake_user_repo.h"

#include <QCoroTimer>

#include <chrono>

Json FakeUserRepo::userJson(const QString& username) {
    return Json{{"id", "u-" + username.toStdString()},
                {"username", username.toStdString()},
                {"role", "teacher"},
                {"jwtToken", "token-of-" + username.toStdString()}};
}

QCoro::Task<ApiResult> FakeUserRepo::authUser(QString username, QString password) const {
    m_authCalls.append(username + QLatin1Char('|') + password);
    using namespace std::chrono_literals;
    // Polls every 5 ms instead of blocking, so the event loop keeps running and the screens can be
    // inspected while the answer is held. A release takes effect on the next wake.
    while (m_held)
        co_await QCoro::sleepFor(5ms);
    co_return authAnswer;
}

QCoro::Task<ApiResult> FakeUserRepo::logoutUser(QString username) const {
    m_logoutCalls.append(username);
    co_return Json::object();
}

QCoro::Task<ApiResult> FakeUserRepo::createUser(Json) const {
    co_return Json::object();
}

QCoro::Task<ApiResult> FakeUserRepo::deleteUser(QString, Role) const {
    co_return Json::object();
}
