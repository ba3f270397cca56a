/*
 * Declares the account calls as virtual tasks yielding ApiResult, so a subclass can stand in for
 * any of them.
 */
#pragma once

#include "models/user/role.h"
#include "resources/repository/api_result.h"

#include <QString>

#include <qcorotask.h>

// Service calls about user accounts.
class UserRepo {
public:
    virtual ~UserRepo() = default;
    virtual QCoro::Task<ApiResult> authUser(QString username, QString password) const;
    virtual QCoro::Task<ApiResult> logoutUser(QString username) const;
    virtual QCoro::Task<ApiResult> createUser(Json userJson) const;
    virtual QCoro::Task<ApiResult> deleteUser(QString userId, Role role) const;
};
