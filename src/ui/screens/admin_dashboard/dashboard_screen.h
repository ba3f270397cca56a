#pragma once

#include "widgets/placeholder_page.h"

class AppBlocs;

// The administrators' dashboard; for now a titled page to navigate to and back from.
class DashboardScreen : public PlaceholderPage {
    Q_OBJECT
public:
    explicit DashboardScreen(AppBlocs& blocs, QWidget* parent = nullptr);
};
