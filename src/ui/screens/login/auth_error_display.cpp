#include "screens/login/auth_error_display.h"

QString authErrorText(int code) {
    switch (code) {
    case 404:
    case 400:
        return QStringLiteral("Incorrect info. Try again.");
    case 0:
        return QStringLiteral("Service offline.");
    default:
        return QStringLiteral("Unhandled error: %1").arg(code);
    }
}

AuthErrorDisplay::AuthErrorDisplay(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("auth-error"));
    setAlignment(Qt::AlignCenter);
    // BrightText carries the theme's error colour.
    setForegroundRole(QPalette::BrightText);
    QFont font = this->font();
    font.setPixelSize(16);
    setFont(font);
    // Keeps its place while hidden, so the centred form does not jump when it appears.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

void AuthErrorDisplay::render(const AuthState& state) {
    const auto* error = std::get_if<AuthenticationErrorState>(&state);
    if (error)
        setText(authErrorText(error->code));
    setVisible(error != nullptr);
}
