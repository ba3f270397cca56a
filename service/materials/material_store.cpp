/*
 * Runs one prepared statement per call on the materials table, binding values in placeholder
 * order; update and delete also match user_id, so one owner cannot reach another's rows.
 */
#include "materials/material_store.h"

#include "storage/database.h"

#include <QVariant>

void MaterialStore::insert(const QString& id, const QString& ownerId, const QByteArray& body) {
    QSqlQuery query =
        m_db.prepare(QStringLiteral("INSERT INTO materials (id, user_id, body) VALUES (?, ?, ?)"));
    query.addBindValue(id);
    query.addBindValue(ownerId);
    query.addBindValue(body);
    Database::exec(query);
}

bool MaterialStore::replace(const QString& id, const QString& ownerId, const QByteArray& body) {
    QSqlQuery query =
        m_db.prepare(QStringLiteral("UPDATE materials SET body = ? WHERE id = ? AND user_id = ?"));
    query.addBindValue(body);
    query.addBindValue(id);
    query.addBindValue(ownerId);
    Database::exec(query);
    // True only when a row with this id and owner changed; zero rows means the id is unknown or
    // belongs to another user.
    return query.numRowsAffected() > 0;
}

bool MaterialStore::remove(const QString& id, const QString& ownerId) {
    QSqlQuery query = m_db.prepare(QStringLiteral("DELETE FROM materials WHERE id = ? AND user_id = ?"));
    query.addBindValue(id);
    query.addBindValue(ownerId);
    Database::exec(query);
    return query.numRowsAffected() > 0;
}
