/*
 * Wraps a project in a QVariant for route arguments and unwraps it again.
 */
#include "app/project_route_argument.h"

#include "models/project/project.h"

QVariant projectRouteArgument(std::shared_ptr<Project> project) {
    return QVariant::fromValue(std::move(project));
}

std::shared_ptr<Project> projectFromRouteArgument(const QVariant& arguments) {
    // The exact type check makes empty or other-typed arguments give null.
    if (arguments.metaType() != QMetaType::fromType<std::shared_ptr<Project>>())
        return nullptr;
    return arguments.value<std::shared_ptr<Project>>();
}
