#pragma once

#include "json.h"

#include <QByteArray>
#include <QList>
#include <QPair>

struct HttpResponse {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    static HttpResponse json(int status, const Json& body);
    static HttpResponse message(int status, const char* text); // {"message": text}
    static HttpResponse raw(int status, QByteArray contentType, QByteArray body);

    // Status line and headers; the body, if the status allows one, is written after it.
    QByteArray head(bool keepAlive) const;
    bool carriesBody() const;
    static QByteArray reasonPhrase(int status);
};
