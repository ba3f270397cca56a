#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace gear {

// A basic rack cutter standard. Exactly five exist; they are compared by identity.
class RackType {
public:
    const QString displayName;
    const int standardId;
    const double addendumCoefficient;
    const double dedendumCoefficient;
    const double tipRadiusCoefficient;
    const double clearanceCoefficient;

    static const RackType& userDefined();
    static const RackType& profileA();
    static const RackType& profileB();
    static const RackType& profileC();
    static const RackType& profileD();
    // The five in the order the forms offer them.
    static const std::array<const RackType*, 5>& getAll();
    // The type with this standard id; an unknown id gives Profile A.
    static const RackType& fromStandardId(std::int64_t standardId);

    RackType(const RackType&) = delete;
    RackType& operator=(const RackType&) = delete;

private:
    RackType(const char* name, int id, double addendum, double dedendum, double tipRadius, double clearance);
};

} // namespace gear
