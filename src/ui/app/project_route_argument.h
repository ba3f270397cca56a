#pragma once

#include <QVariant>

#include <memory>

class Project;

// A project handed to a module route as the route's argument.
QVariant projectRouteArgument(std::shared_ptr<Project> project);
// The project the argument carries, or null when it carries anything else.
std::shared_ptr<Project> projectFromRouteArgument(const QVariant& arguments);
