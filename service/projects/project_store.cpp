/*
 * Keeps projects in one SQLite table through prepared statements, each scoped by owner id, so no
 * call reaches another owner's row. Writes split a project into id, owner, five summary text
 * columns and a JSON body. Reads rebuild a ProjectSummary from a fixed column order and may add
 * the body. replace and remove report whether a row matched, so a missing or foreign project reads
 * as false; statement failures surface as exceptions from Database::exec.
 */
#include "projects/project_store.h"

#include "storage/database.h"

#include <QVariant>

namespace {
// Expects the columns in the order id, user_id, type, version, title, updated_at, created_at;
// every SELECT below lists them so, with updated_at before created_at, and find adds body as
// column 7.
ProjectSummary readSummary(const QSqlQuery& query) {
    ProjectSummary summary;
    summary.id = query.value(0).toString();
    summary.userId = query.value(1).toString();
    summary.type = query.value(2).toString();
    summary.version = query.value(3).toString();
    summary.title = query.value(4).toString();
    summary.updatedAt = query.value(5).toString();
    summary.createdAt = query.value(6).toString();
    return summary;
}

// A null QString binds as SQL NULL; the text columns hold "" instead.
QString text(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}

// Binds in the order type, version, title, created_at, updated_at, which must match the column
// lists of both the INSERT and the UPDATE that use it; the callers bind id and owner around it,
// without the text conversion.
void bindSummaryColumns(QSqlQuery& query, const ProjectSummary& summary) {
    for (const QString& value :
         {summary.type, summary.version, summary.title, summary.createdAt, summary.updatedAt})
        query.addBindValue(text(value));
}
} // namespace

void ProjectStore::insert(const StoredProject& project) {
    QSqlQuery query = m_db.prepare(QStringLiteral(
        "INSERT INTO projects (id, user_id, type, version, title, created_at, updated_at, body)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(project.summary.id);
    query.addBindValue(project.summary.userId);
    bindSummaryColumns(query, project.summary);
    query.addBindValue(project.body);
    Database::exec(query);
}

std::optional<StoredProject> ProjectStore::find(const QString& id, const QString& ownerId) const {
    QSqlQuery query =
        m_db.prepare(QStringLiteral("SELECT id, user_id, type, version, title, updated_at, created_at, body"
                                    " FROM projects WHERE id = ? AND user_id = ?"));
    query.addBindValue(id);
    query.addBindValue(ownerId);
    Database::exec(query);
    if (!query.next())
        return std::nullopt;
    return StoredProject{readSummary(query), query.value(7).toByteArray()};
}

std::optional<ProjectSummary> ProjectStore::summary(const QString& id, const QString& ownerId) const {
    QSqlQuery query =
        m_db.prepare(QStringLiteral("SELECT id, user_id, type, version, title, updated_at, created_at"
                                    " FROM projects WHERE id = ? AND user_id = ?"));
    query.addBindValue(id);
    query.addBindValue(ownerId);
    Database::exec(query);
    if (!query.next())
        return std::nullopt;
    return readSummary(query);
}

bool ProjectStore::replace(const StoredProject& project) {
    QSqlQuery query = m_db.prepare(
        QStringLiteral("UPDATE projects SET type = ?, version = ?, title = ?, created_at = ?, updated_at = ?,"
                       " body = ? WHERE id = ? AND user_id = ?"));
    bindSummaryColumns(query, project.summary);
    query.addBindValue(project.body);
    query.addBindValue(project.summary.id);
    query.addBindValue(project.summary.userId);
    Database::exec(query);
    // Zero rows means no project with this id belongs to this owner, whether or not the id exists
    // under another owner.
    return query.numRowsAffected() > 0;
}

bool ProjectStore::remove(const QString& id, const QString& ownerId) {
    QSqlQuery query = m_db.prepare(QStringLiteral("DELETE FROM projects WHERE id = ? AND user_id = ?"));
    query.addBindValue(id);
    query.addBindValue(ownerId);
    Database::exec(query);
    return query.numRowsAffected() > 0;
}

// seq breaks ties: it is the integer primary key and rises with each insert, so of two projects
// with equal updated_at the later inserted comes first.
std::vector<ProjectSummary> ProjectStore::summariesOf(const QString& ownerId) const {
    // The stamps are all of one fixed-width UTC form, so text order is time order.
    QSqlQuery query = m_db.prepare(
        QStringLiteral("SELECT id, user_id, type, version, title, updated_at, created_at FROM projects"
                       " WHERE user_id = ? ORDER BY updated_at DESC, seq DESC"));
    query.addBindValue(ownerId);
    Database::exec(query);
    std::vector<ProjectSummary> summaries;
    while (query.next())
        summaries.push_back(readSummary(query));
    return summaries;
}
