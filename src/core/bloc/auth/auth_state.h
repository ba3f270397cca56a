#pragma once

#include <variant>

struct GuestState {};
struct AuthenticatingState {};
struct AuthenticatedState {};
struct NotAuthenticatedState {};
struct AuthenticationErrorState {
    int code = 0; // HTTP status, or 0 when the service gave no response
};

using AuthState =
    std::variant<GuestState, AuthenticatingState, AuthenticatedState, NotAuthenticatedState, AuthenticationErrorState>;
