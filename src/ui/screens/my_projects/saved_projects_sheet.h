#pragma once

#include "models/project/project_summary.h"

#include <QList>
#include <QWidget>

#include <functional>

class ManagerBloc;
class ModalOverlay;
class QScrollArea;
class QVBoxLayout;

// The saved projects of one module, in a sheet from the bottom of the window: sorting,
// renaming, duplicating and deleting, and a tap on a row opens the project.
class SavedProjectsSheet : public QWidget {
    Q_OBJECT
public:
    enum class Order { NewestFirst, OldestFirst, Alphabet };

    // Opens the sheet over the window of `place`. `onDeleted` is told of every deletion, so that
    // the opener can drop the project from its own list too.
    static SavedProjectsSheet* open(QWidget* place, ManagerBloc& manager, QList<ProjectSummary> projects,
                                    std::function<void(const ProjectSummary&)> onDeleted = {});

    const QList<ProjectSummary>& projects() const { return m_projects; }
    void sortBy(Order order);
    ModalOverlay* overlay() const { return m_overlay; }

    static bool versionIsCurrent(const QString& version);
    // "dd-MM-yy" of the date as stored.
    static QString shortDate(const DateTime& date);

private:
    SavedProjectsSheet(ManagerBloc& manager, QList<ProjectSummary> projects,
                       std::function<void(const ProjectSummary&)> onDeleted);
    void render();
    QWidget* row(int index);
    bool stillAt(int index, const ProjectSummary& summary) const;
    void rename(int index);
    void duplicate(int index);
    void remove(int index);

    ManagerBloc& m_manager;
    QList<ProjectSummary> m_projects;
    std::function<void(const ProjectSummary&)> m_onDeleted;
    ModalOverlay* m_overlay = nullptr;
    QScrollArea* m_scroll = nullptr;
};
