#pragma once

#include "projects/project_summary.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class Database;

struct StoredProject {
    ProjectSummary summary;
    QByteArray body; // the JSON text answered for this project
};

// Projects by owner: every lookup names the owner, so one user's id never reaches another's row.
class ProjectStore {
public:
    explicit ProjectStore(Database& db) : m_db(db) {}

    void insert(const StoredProject& project);
    std::optional<StoredProject> find(const QString& id, const QString& ownerId) const;
    std::optional<ProjectSummary> summary(const QString& id,
                                          const QString& ownerId) const; // without the body
    // Replaces the row with the same id and owner; false when there is none.
    bool replace(const StoredProject& project);
    bool remove(const QString& id, const QString& ownerId);
    // Most recently changed first; projects changed within the same millisecond newest-created first.
    std::vector<ProjectSummary> summariesOf(const QString& ownerId) const;

private:
    Database& m_db;
};
