#pragma once

#include <QWidget>

// Shown while a sign-in is in progress: the authenticating message above a spinning arc,
// centred on the page.
class AuthenticatingPage : public QWidget {
    Q_OBJECT
public:
    explicit AuthenticatingPage(QWidget* parent = nullptr);
};

QWidget* authenticatingScreen();
