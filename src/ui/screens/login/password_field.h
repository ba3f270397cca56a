#pragma once

#include "screens/login/my_field.h"

// The password field ("password-field"): hidden input shown as "•".
class PasswordField : public MyField {
    Q_OBJECT
public:
    explicit PasswordField(QWidget* parent = nullptr);
};
