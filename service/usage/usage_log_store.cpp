/*
 * Appends usage rows to the usage_log table and lists them back. kColumns and columnsOf give the
 * same twelve fields in the same order, so append binds and all reads each field by walking the
 * array alongside the column list. Reordering one without the other would shuffle fields between
 * columns.
 */
#include "usage/usage_log_store.h"

#include "storage/database.h"

#include <QUuid>
#include <QVariant>
#include <array>

namespace {
const char* const kColumns =
    "id, userId, module, stage, dateLaunchedUtc, clientButtonPressedAt, apiReceivedAt, apiCalledMatlabAt,"
    " matlabStartedCalcAt, matlabFinishedCalcAt, apiReceivedMatlabResponseAt, apiRespondedToClientAt";

// The row's fields in column order.
std::array<QString*, 12> columnsOf(UsageRow& row) {
    return {&row.id,
            &row.userId,
            &row.module,
            &row.stage,
            &row.dateLaunchedUtc,
            &row.clientButtonPressedAt,
            &row.apiReceivedAt,
            &row.apiCalledMatlabAt,
            &row.matlabStartedCalcAt,
            &row.matlabFinishedCalcAt,
            &row.apiReceivedMatlabResponseAt,
            &row.apiRespondedToClientAt};
}
} // namespace

UsageRow UsageLogStore::append(UsageRow row) {
    // Any id the caller set is replaced.
    row.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlQuery query =
        m_db.prepare(QStringLiteral("INSERT INTO usage_log (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                         .arg(QLatin1String(kColumns)));
    for (const QString* value : columnsOf(row))
        query.addBindValue(value->isNull() ? QStringLiteral("") : *value);
    Database::exec(query);
    return row;
}

std::vector<UsageRow> UsageLogStore::all() const {
    QSqlQuery query =
        m_db.prepare(QStringLiteral("SELECT %1 FROM usage_log ORDER BY seq").arg(QLatin1String(kColumns)));
    Database::exec(query);
    std::vector<UsageRow> rows;
    while (query.next()) {
        UsageRow row;
        int column = 0;
        for (QString* field : columnsOf(row))
            *field = query.value(column++).toString();
        rows.push_back(std::move(row));
    }
    return rows;
}
