#pragma once

#include "widgets/placeholder_page.h"

class AppBlocs;

// The cam module; for now a titled page to navigate to and back from.
class CamScreen : public PlaceholderPage {
    Q_OBJECT
public:
    explicit CamScreen(AppBlocs& blocs, QWidget* parent = nullptr);
};
