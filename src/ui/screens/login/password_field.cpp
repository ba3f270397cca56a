/*
 * Configures the password field with the lock icon and hint from the shared field look. It applies
 * the application-wide masking style and switches to password echo mode.
 */
#include "screens/login/password_field.h"

#include "screens/login/password_mask_style.h"

PasswordField::PasswordField(QWidget* parent)
    : MyField(QStringLiteral("lock"), QStringLiteral("Enter password"), parent) {
    setObjectName(QStringLiteral("password-field"));
    setAccessibleName(QStringLiteral("Password"));
    setProperty("autofillHints", QStringList{QStringLiteral("password")});
    setStyle(PasswordMaskStyle::shared());
    setEchoMode(QLineEdit::Password); // also sets the hidden-text input method hints
}
