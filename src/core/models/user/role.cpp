/*
 * Maps each Role to its lowercase name and back, with unknown names falling back to Role::user.
 */
#include "models/user/role.h"

namespace {
// Indexed by the enum's value, so this order must match the declaration of Role.
const char* const kNames[] = {"teacher", "student", "scholarship", "doctoral",
                              "collaborator", "admin", "user", "qevt83"};
}

QString roleName(Role role) { return QString::fromLatin1(kNames[static_cast<int>(role)]); }

Role roleFromName(const QString& name) {
    for (const Role role : allRoles()) {
        if (name.compare(roleName(role), Qt::CaseInsensitive) == 0) return role;
    }
    return Role::user;
}

QList<Role> allRoles() {
    return {Role::teacher, Role::student, Role::scholarship, Role::doctoral,
            Role::collaborator, Role::admin, Role::user, Role::qevt83};
}
