#pragma once

#include <QString>

// What the Authorization header of a request amounts to.
struct TokenCheck {
    enum class State {
        Absent,    // no Authorization header
        Empty,     // "Bearer " with nothing after it
        NotBearer, // another scheme
        Unknown,   // a token this service never issued (or whose account is gone)
        Valid,
        Revoked, // signed out
        Expired,
    };
    State state = State::Absent;
    QString userId; // set for Valid, Revoked and Expired

    bool valid() const { return state == State::Valid; }
};
