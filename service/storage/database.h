#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// The SQLite file in the data directory. Its schema is a list of numbered steps recorded in
// PRAGMA user_version, so later versions append steps (projects, materials, usage log) and old
// data directories are brought forward when opened.
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool open(const QString& dataDir, QString* error);

    // Prepared statement; values are always bound, never spliced into the text.
    QSqlQuery prepare(const QString& sql) const;
    static void exec(QSqlQuery& query);

    static QString fileName() { return QStringLiteral("zentrik-service.sqlite"); }

private:
    bool migrate(QString* error);

    QString m_connectionName;
};
