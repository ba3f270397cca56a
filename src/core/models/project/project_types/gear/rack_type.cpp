/*
 * Builds the five rack cutter standards as function-local statics. Each is built once on first
 * use, and every caller gets the same object, which makes identity comparison sound. The arguments
 * are addendum, dedendum, tip radius and clearance coefficients, as multiples of the module.
 */
#include "models/project/project_types/gear/rack_type.h"

namespace gear {

RackType::RackType(const char* name, int id, double addendum, double dedendum, double tipRadius,
                   double clearance)
    : displayName(QString::fromLatin1(name)), standardId(id), addendumCoefficient(addendum),
      dedendumCoefficient(dedendum), tipRadiusCoefficient(tipRadius), clearanceCoefficient(clearance) {}

const RackType& RackType::userDefined() {
    static const RackType type("User defined", 0, 0.0, 0.0, 0.0, 0.0);
    return type;
}

const RackType& RackType::profileA() {
    static const RackType type("Profile A", 1, 1.0, 1.25, 0.38, 0.25);
    return type;
}

const RackType& RackType::profileB() {
    static const RackType type("Profile B", 2, 1.0, 1.25, 0.3, 0.25);
    return type;
}

const RackType& RackType::profileC() {
    static const RackType type("Profile C", 3, 1.0, 1.25, 0.25, 0.25);
    return type;
}

const RackType& RackType::profileD() {
    static const RackType type("Profile D", 4, 1.0, 1.4, 0.39, 0.4);
    return type;
}

const std::array<const RackType*, 5>& RackType::getAll() {
    static const std::array<const RackType*, 5> all{&userDefined(), &profileA(), &profileB(), &profileC(),
                                                    &profileD()};
    return all;
}

// Linear search of getAll. For example, id 3 gives Profile C and id 7 falls through to Profile A.
// Id 0 matches User defined, whose coefficients are all zero.
const RackType& RackType::fromStandardId(std::int64_t standardId) {
    for (const RackType* type : getAll()) {
        if (type->standardId == standardId)
            return *type;
    }
    return profileA();
}

} // namespace gear
