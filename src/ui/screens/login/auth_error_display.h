#pragma once

#include "bloc/auth/auth_state.h"

#include <QLabel>

// The text shown for a failed sign-in with the given code.
QString authErrorText(int code);

// One centred line in the error colour, shown only while the last sign-in has failed.
class AuthErrorDisplay : public QLabel {
    Q_OBJECT
public:
    explicit AuthErrorDisplay(QWidget* parent = nullptr);

    void render(const AuthState& state);
};
