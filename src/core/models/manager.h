#pragma once

#include "models/user/user.h"

// Session data for the whole process. It outlives application restarts on purpose:
// only sign-in and sign-out replace the user.
class Manager {
public:
    static Manager& instance();

    User user = User::empty();

private:
    Manager() = default;
};
