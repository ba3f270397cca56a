#pragma once

#include "widgets/linear_progress_indicator.h"

class ManagerBloc;

// The bottom strip of the my-projects app bar: a running bar while the session data holder
// processes a request, nothing otherwise.
class LoadingProgressIndicator : public LinearProgressIndicator {
    Q_OBJECT
public:
    explicit LoadingProgressIndicator(ManagerBloc& manager, QWidget* parent = nullptr);
};

// The bottom strip of the module app bar, so that a running stage shows wherever the user is.
class RunProgressIndicator : public LinearProgressIndicator {
    Q_OBJECT
public:
    explicit RunProgressIndicator(ManagerBloc& manager, QWidget* parent = nullptr);
};
