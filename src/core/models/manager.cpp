/*
 * Process-wide session store: one lazily made instance holding the user, the current project and
 * the project and material lists, plus helpers that keep those lists in step by id.
 */
#include "models/manager.h"

#include "models/project/project.h"

#include <algorithm>

// Created on first call and kept until the process ends.
Manager& Manager::instance() {
    static Manager manager;
    return manager;
}

bool Manager::projectExists(const QString& id) const {
    return std::any_of(projectList.begin(), projectList.end(), [&](const ProjectSummary& s) { return s.id == id; });
}

// Does nothing without a current project.
void Manager::saveProjectToList() {
    if (!project) return;
    const ProjectSummary summary = projectToSummary(*project);
    for (ProjectSummary& existing : projectList) {
        if (existing.id == summary.id) {
            existing = summary;
            return;
        }
    }
    projectList.append(summary);
}

// Removes only the first entry with the id; an absent id changes nothing.
void Manager::deleteProjectFromList(const ProjectSummary& summary) {
    const auto found = std::find_if(projectList.begin(), projectList.end(),
                                    [&](const ProjectSummary& s) { return s.id == summary.id; });
    if (found != projectList.end()) projectList.erase(found);
}

// Same rule as for projects: first match by id only, absent ids ignored.
void Manager::deleteMaterialFromList(const MaterialModel& material) {
    const auto found = std::find_if(materialList.begin(), materialList.end(),
                                    [&](const MaterialModel& m) { return m.id == material.id; });
    if (found != materialList.end()) materialList.erase(found);
}
