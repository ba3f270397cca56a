#pragma once

#include "widgets/placeholder_page.h"

class AppBlocs;

// The gear module; for now a titled page to navigate to and back from.
class GearScreen : public PlaceholderPage {
    Q_OBJECT
public:
    explicit GearScreen(AppBlocs& blocs, QWidget* parent = nullptr);
};
