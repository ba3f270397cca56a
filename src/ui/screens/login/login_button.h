#pragma once

#include <QPushButton>

// The 200 x 50 "Login" button in the theme's primary colour.
class LoginButton : public QPushButton {
    Q_OBJECT
public:
    explicit LoginButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
