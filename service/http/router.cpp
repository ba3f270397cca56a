/*
 * Maps requests under the /api or /beta-api root to registered handlers by method and path
 * segments. route strips the root, percent-decodes each segment and tries routes in registration
 * order, where a pattern segment starting with { captures the request's segment. Handler
 * exceptions become 400 or 500 answers. A path that matches only under other methods gets 405 with
 * an Allow header.
 */
#include "http/router.h"

#include "http/bad_request.h"
#include "service_log.h"

#include <QUrl>
#include <optional>

namespace {
std::optional<QStringList> segmentsUnderRoot(const QString& path) {
    for (const QString& root : Router::roots()) {
        // The trailing slash requires a whole root segment, so /apix/... does not match, and a
        // bare /api gets 404.
        if (path.startsWith(root + '/')) {
            // Empty segments are skipped, so /api//users/ and /api/users both give [users].
            QStringList segments = path.mid(root.size()).split('/', Qt::SkipEmptyParts);
            for (QString& segment : segments)
                segment = QUrl::fromPercentEncoding(segment.toUtf8());
            return segments;
        }
    }
    return std::nullopt;
}
} // namespace

QStringList Router::roots() {
    return {QStringLiteral("/api"), QStringLiteral("/beta-api")};
}

void Router::add(const QByteArray& method, const QString& pattern, Handler handler) {
    m_routes.push_back({method, pattern.split('/', Qt::SkipEmptyParts), std::move(handler)});
}

bool Router::matches(const Route& route, const QStringList& segments, Params* params) {
    if (route.segments.size() != segments.size())
        return false;
    // Captures go to params only on a full match.
    Params captured;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const QString& expected = route.segments[i];
        if (expected.startsWith('{')) {
            captured.append(segments[i]);
        } else if (expected != segments[i]) {
            return false;
        }
    }
    *params = std::move(captured);
    return true;
}

HttpResponse Router::route(const HttpRequest& request) const {
    const std::optional<QStringList> segments = segmentsUnderRoot(request.path);
    if (!segments)
        return HttpResponse::message(404, "not found");

    QByteArrayList allowed;
    for (const Route& route : m_routes) {
        Params params;
        if (!matches(route, *segments, &params))
            continue;
        // A route that fits the path but not the method adds its method to the Allow list once,
        // giving for example "GET, POST".
        if (route.method != request.method) {
            if (!allowed.contains(route.method))
                allowed.append(route.method);
            continue;
        }
        try {
            return route.handler(request, params);
        } catch (const BadRequest& error) {
            return HttpResponse::message(400, error.what());
        } catch (const std::exception& error) {
            qCWarning(lcService, "%s %s failed: %s", request.method.constData(), qPrintable(request.path),
                      error.what());
            return HttpResponse::message(500, "internal error");
        }
    }
    if (allowed.isEmpty())
        return HttpResponse::message(404, "not found");
    HttpResponse response = HttpResponse::message(405, "method not allowed");
    response.headers.append({"Allow", allowed.join(", ")});
    return response;
}
