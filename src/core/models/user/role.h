#pragma once

#include <QString>
#include <QStringList>

// Declaration order is the order in which lists of roles are shown.
enum class Role { teacher, student, scholarship, doctoral, collaborator, admin, user, qevt83 };

QString roleName(Role role);
// Matches a member name ignoring letter case; any other name gives Role::user.
Role roleFromName(const QString& name);
QList<Role> allRoles();
