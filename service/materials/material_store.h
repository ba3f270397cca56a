#pragma once

#include <QByteArray>
#include <QString>

class Database;

// User-defined materials, kept as the JSON text the client sent; reachable only through their owner.
class MaterialStore {
public:
    explicit MaterialStore(Database& db) : m_db(db) {}

    void insert(const QString& id, const QString& ownerId, const QByteArray& body);
    bool replace(const QString& id, const QString& ownerId, const QByteArray& body); // false: none
    bool remove(const QString& id, const QString& ownerId);

private:
    Database& m_db;
};
