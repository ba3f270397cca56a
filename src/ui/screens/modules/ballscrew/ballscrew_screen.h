#pragma once

#include "widgets/placeholder_page.h"

class AppBlocs;

// The ball screw module; for now a titled page to navigate to and back from.
class BallscrewScreen : public PlaceholderPage {
    Q_OBJECT
public:
    explicit BallscrewScreen(AppBlocs& blocs, QWidget* parent = nullptr);
};
