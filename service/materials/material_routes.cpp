/*
 * Exposes a signed-in user's materials over HTTP. addTo registers four routes, and every handler
 * passes the caller's id (signedIn's third argument) to create, replace or remove. Those go
 * through MaterialStore, so each write is tied to that owner. An empty id and an id owned by
 * someone else both end in the same 404.
 */
#include "materials/material_routes.h"

#include "auth/signed_in.h"
#include "http/bad_request.h"
#include "materials/material_store.h"
#include "projects/json_object_text.h"

#include <QUuid>

namespace {
HttpResponse notFound() {
    return HttpResponse::message(404, "material not found");
}
} // namespace

// Each "{id}" capture arrives as p.at(0); the owner is always the signed-in caller, never a value
// taken from the body.
void MaterialRoutes::addTo(Router& router) {
    router.add("POST", "/material",
               signedIn(m_auth, [this](const HttpRequest& r, const Router::Params&, const QString& u) {
                   return create(r, u);
               }));
    router.add("PUT", "/material",
               signedIn(m_auth, [this](const HttpRequest& r, const Router::Params&, const QString& u) {
                   return replace(r, u);
               }));
    router.add("DELETE", "/material/{id}",
               signedIn(m_auth, [this](const HttpRequest&, const Router::Params& p, const QString& u) {
                   return remove(p.at(0), u);
               }));
    // "/material/" with an empty id: nothing to delete.
    router.add("DELETE", "/material",
               signedIn(m_auth, [](const HttpRequest&, const Router::Params&, const QString&) {
                   return notFound();
               }));
}

HttpResponse MaterialRoutes::create(const HttpRequest& request, const QString& userId) {
    const JsonObjectText body = JsonObjectText::parse(request.body);
    // The id is made here, not taken from the client. patched overwrites an "id" the body already
    // has where it stands, or appends one, so {"name":"a"} is stored and echoed as
    // {"name":"a","id":"<new uuid>"}.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QByteArray stored = body.patched(Json{{"id", toStd(id)}});
    m_materials.insert(id, userId, stored);
    return HttpResponse::raw(200, "application/json", stored);
}

HttpResponse MaterialRoutes::replace(const HttpRequest& request, const QString& userId) {
    const JsonObjectText body = JsonObjectText::parse(request.body);
    const QString id = body.stringMember("id").value_or(QString());
    if (id.isEmpty())
        throw BadRequest("\"id\" must name the material to replace");
    // The store matches id and owner together, so another user's material is answered exactly like
    // a missing one.
    if (!m_materials.replace(id, userId, body.text()))
        return notFound();
    return HttpResponse::raw(200, "application/json", body.text());
}

HttpResponse MaterialRoutes::remove(const QString& id, const QString& userId) {
    if (!m_materials.remove(id, userId))
        return notFound();
    return HttpResponse::message(200, "deleted");
}
