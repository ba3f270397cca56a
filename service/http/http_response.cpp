/*
 * Builds HTTP responses and serialises their status line and headers. The json and message
 * factories funnel into raw. head writes Content-Type and Content-Length only when the status
 * allows a body, always adds no-store caching and the connection mode, and appends any extra
 * headers last.
 */
#include "http/http_response.h"

HttpResponse HttpResponse::json(int status, const Json& body) {
    // Dumps compact output with no indent and no ASCII escaping. The replace handler substitutes
    // invalid UTF-8 in strings instead of throwing.
    return raw(status, "application/json",
               QByteArray::fromStdString(body.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

HttpResponse HttpResponse::message(int status, const char* text) {
    return json(status, Json{{"message", text}});
}

HttpResponse HttpResponse::raw(int status, QByteArray contentType, QByteArray body) {
    HttpResponse response;
    response.status = status;
    response.contentType = std::move(contentType);
    response.body = std::move(body);
    return response;
}

// For example, 200 and 404 carry a body, but 101, 204 and 304 do not.
bool HttpResponse::carriesBody() const {
    // 1xx, 204 and 304 carry no body by definition; a length header would confuse clients.
    return status >= 200 && status != 204 && status != 304;
}

QByteArray HttpResponse::head(bool keepAlive) const {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    if (carriesBody()) {
        if (!contentType.isEmpty())
            out += "Content-Type: " + contentType + "\r\n";
        // Counts the whole body, which the connection writes after this head in chunks.
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    }
    // Answers may hold tokens and account data: keep them out of any cache.
    out += "Cache-Control: no-store\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    // Extra headers, such as the router's Allow, are not checked against those already written.
    for (const auto& [name, value] : headers)
        out += name + ": " + value + "\r\n";
    out += "\r\n";
    return out;
}

// Unknown codes fall back to a generic phrase, so 418 yields "HTTP/1.1 418 Status".
QByteArray HttpResponse::reasonPhrase(int status) {
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 304:
        return "Not Modified";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 413:
        return "Content Too Large";
    case 415:
        return "Unsupported Media Type";
    case 422:
        return "Unprocessable Content";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    case 505:
        return "HTTP Version Not Supported";
    default:
        return "Status";
    }
}
