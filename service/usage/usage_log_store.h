#pragma once

#include "usage/usage_row.h"

#include <vector>

class Database;

class UsageLogStore {
public:
    explicit UsageLogStore(Database& db) : m_db(db) {}

    // Gives the row a fresh random id.
    UsageRow append(UsageRow row);
    std::vector<UsageRow> all() const; // in the order the runs were recorded

private:
    Database& m_db;
};
