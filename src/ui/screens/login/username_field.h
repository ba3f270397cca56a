#pragma once

#include "screens/login/my_field.h"

// The user-name field ("username-field").
class UsernameField : public MyField {
    Q_OBJECT
public:
    explicit UsernameField(QWidget* parent = nullptr);
};
