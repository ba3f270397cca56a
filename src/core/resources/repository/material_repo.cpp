/*
 * Turns each material operation into one service call through a small helper that sets the JSON
 * body on a default HttpCall and hands it to sendRequest, so every answer follows that helper's
 * standard classification.
 */
#include "resources/repository/material_repo.h"

#include "models/material_model.h"
#include "resources/repository/http.h"

namespace {

QCoro::Task<ApiResult> send(QByteArray method, QString path, std::optional<Json> body, QString operation) {
    HttpCall call = httpCall(std::move(method), std::move(path), std::move(operation));
    call.body = std::move(body);
    return sendRequest(std::move(call));
}

} // namespace

QCoro::Task<ApiResult> MaterialRepo::createMaterial(const MaterialModel& material) const {
    return send("POST", QStringLiteral("/material"), material.toJson(), QStringLiteral("createMaterial"));
}

QCoro::Task<ApiResult> MaterialRepo::updateMaterial(const MaterialModel& material) const {
    return send("PUT", QStringLiteral("/material"), material.toJson(), QStringLiteral("updateMaterial"));
}

QCoro::Task<ApiResult> MaterialRepo::deleteMaterial(const MaterialModel& material) const {
    // Deletion sends no body and appends the id to the path, so an empty id yields a request to
    // the bare "/material/".
    return send("DELETE", QStringLiteral("/material/") + material.id, std::nullopt, QStringLiteral("deleteMaterial"));
}
