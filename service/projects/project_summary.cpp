/*
 * Serializes the seven index columns as JSON string members, under camelCase keys rather than the
 * table's snake_case.
 */
#include "projects/project_summary.h"

Json ProjectSummary::toJson() const {
    return Json{{"id", toStd(id)},
                {"userId", toStd(userId)},
                {"type", toStd(type)},
                {"version", toStd(version)},
                {"title", toStd(title)},
                {"updatedAt", toStd(updatedAt)},
                {"createdAt", toStd(createdAt)}};
}
