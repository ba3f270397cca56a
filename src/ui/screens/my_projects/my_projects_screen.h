#pragma once

#include "widgets/placeholder_page.h"

class AppBlocs;

// The page after sign-in. Until the project list arrives it offers the appearance menu and
// sign-out, so that a whole session can be walked through.
class MyProjectsScreen : public PlaceholderPage {
    Q_OBJECT
public:
    explicit MyProjectsScreen(AppBlocs& blocs, QWidget* parent = nullptr);
};
