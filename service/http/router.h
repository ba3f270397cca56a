#pragma once

#include "http/http_request.h"
#include "http/http_response.h"

#include <QStringList>
#include <functional>
#include <vector>

// Matches a request under either interface root (/api, /beta-api, which behave the same) to a
// handler. Patterns are written relative to the root; "{name}" segments are captured in order.
class Router {
public:
    using Params = QStringList;
    using Handler = std::function<HttpResponse(const HttpRequest&, const Params&)>;

    void add(const QByteArray& method, const QString& pattern, Handler handler);
    HttpResponse route(const HttpRequest& request) const;

    static QStringList roots();

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        Handler handler;
    };
    static bool matches(const Route& route, const QStringList& segments, Params* params);

    std::vector<Route> m_routes;
};
