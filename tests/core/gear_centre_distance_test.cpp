/*
 * Exercises the two inverse gear-pair calculations on GeometryInput: the working centre distance
 * from both profile shifts, and the second shift from a given centre distance and the first shift.
 * Each test builds a pair from tooth counts, normal module, normal pressure angle and helix angle,
 * then checks both the returned value and the field that stores it. Together the tests fix three
 * rules. A result is stored only when all inputs are present. The stored x_2 keeps full precision
 * while the returned one is rounded. Impossible geometry yields NaN.
 */
#include "models/project/project_types/gear/geometry_input.h"

#include <gtest/gtest.h>

#include <cmath>

using gear::GeometryInput;

namespace {

// Sets only the five pair parameters; the shifts and centre distance stay absent until a test sets
// them.
GeometryInput pair(std::int64_t z1, std::int64_t z2, double module, double alpha, double beta) {
    GeometryInput input;
    input.z_1 = z1;
    input.z_2 = z2;
    input.m_n = module;
    input.alpha_n = alpha;
    input.beta = beta;
    return input;
}

} // namespace

TEST(GearCentreDistanceTest, CentreDistanceFromShifts) {
    struct Case {
        const char* name;
        GeometryInput input;
        double x1;
        double x2;
        double expected;
        double tolerance;
    };
    // With zero shifts the distance is the reference value: for 20 and 40 teeth at module 2 with
    // no helix, 2 × (20 + 40) / 2 = 60.
    const std::vector<Case> cases{
        {"no shift gives the reference distance", pair(20, 40, 2, 20, 0), 0.0, 0.0, 60.0, 1e-9},
        {"positive shifts", pair(20, 40, 2, 20, 0), 0.5, 0.3, 61.4737, 5e-5},
        {"helical pair", pair(17, 35, 3, 20, 15), 0.2, 0.1, 81.6198, 5e-5},
    };
    // Each case is taken by value, so the shifts written into it do not change the shared vector.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        c.input.x_1 = c.x1;
        c.input.x_2 = c.x2;
        const double result = c.input.calculate_a_w();
        EXPECT_NEAR(result, c.expected, c.tolerance);
        EXPECT_EQ(c.input.a_w, result); // stored unrounded
    }
}

TEST(GearCentreDistanceTest, ProfileShiftFromCentreDistance) {
    struct Case {
        const char* name;
        GeometryInput input;
        double aw;
        double x1;
        double rounded;
        double unrounded;
    };
    // The helical case uses the distance this class itself computes from shifts 0.2 and 0.1, so
    // solving back must give exactly 0.1 after rounding.
    GeometryInput helical = pair(17, 35, 3, 20, 15);
    helical.x_1 = 0.2;
    helical.x_2 = 0.1;
    const double helicalDistance = helical.calculate_a_w();
    const std::vector<Case> cases{
        {"20/40 at 61.0", pair(20, 40, 2, 20, 0), 61.0, 0.2, 0.32977, 0.329770762},
        {"shift taken back", pair(20, 40, 2, 20, 0), 60.0, 0.5, -0.5, -0.5},
        {"helical pair returns its shift", pair(17, 35, 3, 20, 15), helicalDistance, 0.2, 0.1, 0.1},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        c.input.a_w = c.aw;
        c.input.x_1 = c.x1;
        const double result = c.input.calculate_x_2();
        // The returned shift is compared exactly because it is rounded (0.329770762 becomes
        // 0.32977), while the stored x_2 keeps the full value.
        EXPECT_EQ(result, c.rounded);
        ASSERT_TRUE(c.input.x_2.has_value());
        EXPECT_NEAR(*c.input.x_2, c.unrounded, 1e-9);
    }
}

// Clearing any one of the six needed inputs makes both calculations return 0.0 and leaves the
// previously stored a_w and x_2 untouched.
TEST(GearCentreDistanceTest, NothingChangesWhileAnInputIsAbsent) {
    for (const auto clear : std::vector<void (*)(GeometryInput&)>{
             [](GeometryInput& g) { g.alpha_n.reset(); }, [](GeometryInput& g) { g.beta.reset(); },
             [](GeometryInput& g) { g.z_1.reset(); }, [](GeometryInput& g) { g.z_2.reset(); },
             [](GeometryInput& g) { g.m_n.reset(); }, [](GeometryInput& g) { g.x_1.reset(); }}) {
        GeometryInput input = pair(20, 40, 2, 20, 0);
        input.x_1 = 0.5;
        input.x_2 = 0.3;
        input.a_w = 61.0;
        clear(input);
        EXPECT_EQ(input.calculate_a_w(), 0.0);
        EXPECT_EQ(input.calculate_x_2(), 0.0);
        EXPECT_EQ(input.a_w, 61.0);
        EXPECT_EQ(input.x_2, 0.3);
    }
    GeometryInput withoutShift = pair(20, 40, 2, 20, 0);
    withoutShift.x_1 = 0.5;
    EXPECT_EQ(withoutShift.calculate_a_w(), 0.0); // x_2 absent
    EXPECT_FALSE(withoutShift.a_w.has_value());
    EXPECT_EQ(withoutShift.calculate_x_2(), 0.0); // a_w absent
    EXPECT_FALSE(withoutShift.x_2.has_value());
}

// An a_w of 50 has no solution for a pair whose zero-shift distance is 60, so NaN is both returned
// and stored.
TEST(GearCentreDistanceTest, ImpossibleInputsGiveNaNAndNoNegativeZero) {
    GeometryInput tooClose = pair(20, 40, 2, 20, 0);
    tooClose.a_w = 50.0; // below what the teeth allow
    tooClose.x_1 = 0.0;
    EXPECT_TRUE(std::isnan(tooClose.calculate_x_2()));
    EXPECT_TRUE(std::isnan(*tooClose.x_2));
    EXPECT_TRUE(tooClose.toJson()["x_2"].is_null()); // JSON cannot hold NaN

    GeometryInput negativeShifts = pair(20, 40, 2, 20, 0);
    negativeShifts.x_1 = -20.0;
    negativeShifts.x_2 = -20.0;
    EXPECT_TRUE(std::isnan(negativeShifts.calculate_a_w()));
    EXPECT_TRUE(std::isnan(*negativeShifts.a_w));

    GeometryInput balanced = pair(20, 40, 2, 20, 0);
    balanced.a_w = 60.0;
    balanced.x_1 = 0.000001; // the exact answer, -0.000001, rounds to zero
    const double shift = balanced.calculate_x_2();
    // The rounded result must be positive zero and not -0.0, so signbit stays false.
    EXPECT_EQ(shift, 0.0);
    EXPECT_FALSE(std::signbit(shift));
}
