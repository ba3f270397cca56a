/*
 * Reads the Authorization header: absent, a scheme other than Bearer (case-insensitive) or an
 * empty token each give their own state; otherwise the token store's verdict is returned.
 */
#include "auth/authenticator.h"

#include "http/http_request.h"
#include "storage/token_store.h"

TokenCheck Authenticator::check(const HttpRequest& request) const {
    const QByteArray* header = request.header("authorization");
    if (!header)
        return {TokenCheck::State::Absent, {}};

    const QByteArray value = header->trimmed();
    // "Bearer abc" splits into "Bearer" and "abc"; a lone "Bearer" has no space and so leaves an
    // empty token.
    const qsizetype space = value.indexOf(' ');
    const QByteArray scheme = space < 0 ? value : value.left(space);
    if (scheme.compare("Bearer", Qt::CaseInsensitive) != 0)
        return {TokenCheck::State::NotBearer, {}};

    const QString token = QString::fromLatin1(space < 0 ? QByteArray() : value.mid(space + 1).trimmed());
    if (token.isEmpty())
        return {TokenCheck::State::Empty, {}};
    return m_tokens.check(token);
}
