#pragma once

#include "auth/token_check.h"

class TokenStore;
struct HttpRequest;

// Reads the Authorization header of a request and asks the token store about it.
class Authenticator {
public:
    explicit Authenticator(const TokenStore& tokens) : m_tokens(tokens) {}

    TokenCheck check(const HttpRequest& request) const;

private:
    const TokenStore& m_tokens;
};
