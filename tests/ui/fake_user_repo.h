#pragma once

#include "resources/repository/user_repo.h"

#include <QStringList>

// Answers the sign-in holder at once and without a network. A test can hold the sign-in
// answer back to look at the screens in between, and reads what was asked.
class FakeUserRepo : public UserRepo {
public:
    // What authUser answers: a user object, or a status (0 for no response).
    ApiResult authAnswer = userJson(QStringLiteral("ana"));

    void holdAnswers() { m_held = true; }
    void releaseAnswers() { m_held = false; }

    // "name|password" per sign-in call, and the names sent to logoutUser, in order.
    QStringList authCalls() const { return m_authCalls; }
    QStringList logoutCalls() const { return m_logoutCalls; }

    static Json userJson(const QString& username);

    QCoro::Task<ApiResult> authUser(QString username, QString password) const override;
    QCoro::Task<ApiResult> logoutUser(QString username) const override;
    QCoro::Task<ApiResult> createUser(Json userJson) const override;
    QCoro::Task<ApiResult> deleteUser(QString userId, Role role) const override;

private:
    bool m_held = false;
    mutable QStringList m_authCalls;
    mutable QStringList m_logoutCalls;
};
