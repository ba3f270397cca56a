#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <chrono>

// A request as the connection read it. Header names are lower-case; values are kept as sent
// (only leading blanks dropped), so that "Bearer " with an empty token stays recognisable.
struct HttpRequest {
    QByteArray method;
    QString path; // still percent-encoded, without the query
    QString query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    std::chrono::system_clock::time_point receivedAt; // when the last byte of it was read

    const QByteArray* header(const QByteArray& lowerCaseName) const;
};
