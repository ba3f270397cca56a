#include "storage/database.h"

#include "storage/storage_error.h"

#include <QDir>
#include <QSqlError>
#include <QUuid>

namespace {
// Each entry is one schema step; never edit a step that shipped, append a new one.
const QList<QStringList> kSchemaSteps = {
    {
        "CREATE TABLE users ("
        " id TEXT PRIMARY KEY,"
        " username TEXT NOT NULL UNIQUE,"
        " name TEXT NOT NULL DEFAULT '',"
        " surname TEXT NOT NULL DEFAULT '',"
        " university_company TEXT NOT NULL DEFAULT '',"
        " post TEXT NOT NULL DEFAULT '',"
        " email TEXT NOT NULL DEFAULT '',"
        " role TEXT NOT NULL,"
        " modules TEXT NOT NULL DEFAULT '[]',"
        " password_hash BLOB NOT NULL,"
        " password_salt BLOB NOT NULL,"
        " password_iterations INTEGER NOT NULL,"
        " temporary INTEGER NOT NULL DEFAULT 0,"
        " online INTEGER NOT NULL DEFAULT 0,"
        " created_at INTEGER NOT NULL)",
        "CREATE TABLE tokens ("
        " token_hash TEXT PRIMARY KEY,"
        " user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
        " expires_at INTEGER NOT NULL,"
        " revoked INTEGER NOT NULL DEFAULT 0)",
        "CREATE INDEX tokens_by_user ON tokens(user_id)",
    },
    {
        // The body is the project's JSON text as the client sent it (envelope members replaced);
        // the other columns index it for the summary list.
        "CREATE TABLE projects ("
        " seq INTEGER PRIMARY KEY,"
        " id TEXT NOT NULL UNIQUE,"
        " user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
        " type TEXT NOT NULL,"
        " version TEXT NOT NULL,"
        " title TEXT NOT NULL,"
        " created_at TEXT NOT NULL,"
        " updated_at TEXT NOT NULL,"
        " body BLOB NOT NULL)",
        "CREATE INDEX projects_by_user ON projects(user_id, updated_at)",
        "CREATE TABLE materials ("
        " seq INTEGER PRIMARY KEY,"
        " id TEXT NOT NULL UNIQUE,"
        " user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
        " body BLOB NOT NULL)",
        "CREATE INDEX materials_by_user ON materials(user_id)",
        // Columns named as the keys of a log row. No reference to users: the log outlives accounts.
        "CREATE TABLE usage_log ("
        " seq INTEGER PRIMARY KEY,"
        " id TEXT NOT NULL UNIQUE,"
        " userId TEXT NOT NULL,"
        " module TEXT NOT NULL,"
        " stage TEXT NOT NULL,"
        " dateLaunchedUtc TEXT NOT NULL,"
        " clientButtonPressedAt TEXT NOT NULL,"
        " apiReceivedAt TEXT NOT NULL,"
        " apiCalledMatlabAt TEXT NOT NULL,"
        " matlabStartedCalcAt TEXT NOT NULL,"
        " matlabFinishedCalcAt TEXT NOT NULL,"
        " apiReceivedMatlabResponseAt TEXT NOT NULL,"
        " apiRespondedToClientAt TEXT NOT NULL)",
    },
};
} // namespace

// A fresh UUID in the connection name keeps each instance's connection apart in Qt's global
// connection registry, so two Database objects never share or remove each other's connection.
Database::Database() : m_connectionName("zentrik-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

Database::~Database() {
    {
        // The handle lives in its own block so it is destroyed before removeDatabase; Qt warns
        // when a connection is removed while a QSqlDatabase still refers to it.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool Database::open(const QString& dataDir, QString* error) {
    if (!QDir().mkpath(dataDir)) {
        *error = QStringLiteral("cannot create data directory %1").arg(dataDir);
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(QDir(dataDir).filePath(fileName()));
    if (!db.open()) {
        *error = QStringLiteral("cannot open the database in %1: %2").arg(dataDir, db.lastError().text());
        return false;
    }
    try {
        // SQLite enforces the ON DELETE CASCADE references only while foreign_keys is on, and the
        // setting is per connection, so it is issued on every open.
        QSqlQuery pragma = prepare(QStringLiteral("PRAGMA foreign_keys = ON"));
        exec(pragma);
        // Project bodies run to tens of megabytes, read and written whole: with large pages a
        // body is a short chain of pages rather than thousands. Takes effect in a new file only.
        QSqlQuery pageSize = prepare(QStringLiteral("PRAGMA page_size = 65536"));
        // Must run before migrate: SQLite fixes the page size once the first table is written, so
        // setting it after the schema steps would have no effect.
        exec(pageSize);
    } catch (const StorageError& e) {
        *error = QString::fromUtf8(e.what());
        return false;
    }
    return migrate(error);
}

QSqlQuery Database::prepare(const QString& sql) const {
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.prepare(sql))
        throw StorageError("cannot prepare: " + query.lastError().text().toStdString());
    return query;
}

void Database::exec(QSqlQuery& query) {
    if (!query.exec())
        throw StorageError("statement failed: " + query.lastError().text().toStdString());
}

bool Database::migrate(QString* error) {
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    try {
        QSqlQuery versionQuery = prepare(QStringLiteral("PRAGMA user_version"));
        exec(versionQuery);
        // A new file reports user_version 0, so every step runs.
        const int version = versionQuery.next() ? versionQuery.value(0).toInt() : 0;
        // A version above the step count means the file holds a schema this code does not know; it
        // is left untouched rather than used.
        if (version > kSchemaSteps.size()) {
            *error = QStringLiteral("the database was written by a newer zentrik-service (schema %1)")
                         .arg(version);
            return false;
        }
        // Example: a file at version 1, with two steps listed, runs only step index 1 (projects,
        // materials, usage_log) and sets user_version to 2.
        for (qsizetype step = version; step < kSchemaSteps.size(); ++step) {
            // Each step commits together with its version bump, so a failure partway rolls back to
            // the last completed step and the next open retries from there.
            db.transaction();
            for (const QString& statement : kSchemaSteps[step]) {
                QSqlQuery query = prepare(statement);
                exec(query);
            }
            // PRAGMA takes no bound values; the number is ours, not input.
            QSqlQuery bump = prepare(QStringLiteral("PRAGMA user_version = %1").arg(step + 1));
            exec(bump);
            if (!db.commit())
                throw StorageError("cannot commit schema step");
        }
    } catch (const StorageError& e) {
        // Undoes only the step in progress; steps committed earlier stay, and user_version still
        // matches them.
        db.rollback();
        *error = QStringLiteral("cannot prepare the database: %1").arg(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}
