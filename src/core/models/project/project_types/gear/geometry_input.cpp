/*
 * Holds the gear pair's geometry settings and solves two design relations between them. fromJson
 * reads teeth numbers, module, angles, widths and shifts as optional, the rack data through Rack
 * for pinion (1) and gear (2), and the remaining profile and relief values as required; write
 * flattens all of it into one object with 01/02 or 1/2 suffixes. calculate_a_w derives the working
 * centre distance from the shifts, and calculate_x_2 derives the gear's shift from the centre
 * distance; each stores its result in the member it computes.
 */
#include "models/project/project_types/gear/geometry_input.h"

#include "models/project/record_json.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace gear {

namespace {

// alpha_n and beta are held in degrees; multiplying by this gives radians.
constexpr double kDegree = std::numbers::pi / 180.0;

// inv(a) = tan a - a with a in radians; for example inv(20°) = 0.363970 - 0.349066 = 0.014904.
double involute(double angle) {
    return std::tan(angle) - angle;
}

// Added as integers, as the teeth numbers are; a sum beyond the 64-bit range is added as decimals.
double teethSum(std::int64_t z1, std::int64_t z2) {
    std::int64_t sum = 0;
    // The builtin returns true when the exact sum does not fit in 64 bits; 20 + 40 fits and gives
    // 60.
    if (__builtin_add_overflow(z1, z2, &sum))
        return double(z1) + double(z2);
    return double(sum);
}

// The value written with five digits after the point and read back; never negative zero.
double roundedToFiveDecimals(double value) {
    // Infinity and NaN are returned as they are, without being printed and parsed.
    if (!std::isfinite(value))
        return value;
    char text[400]; // room for the largest double in fixed notation
    // Example: 0.123456789 prints as "0.12346" and reads back as 0.12346; -0.000001 prints as
    // "-0.00000", reads back as -0.0 and is returned as 0.0.
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 5);
    double rounded = 0.0;
    std::from_chars(text, written.ptr, rounded);
    return rounded == 0.0 ? 0.0 : rounded;
}

// tan αt = tan αn / cos β; with β = 0 the transverse angle equals the normal one.
double transversePressureAngle(double alphaN, double beta) {
    return std::atan(std::tan(alphaN) / std::cos(beta));
}

} // namespace

GeometryInput GeometryInput::fromJson(const JsonView& json) {
    const RecordReader reader(json, "gear geometry input");
    GeometryInput input;
    input.z_1 = reader.optionalInteger("z_1");
    input.z_2 = reader.optionalInteger("z_2");
    input.m_n = reader.optionalNumber("m_n");
    input.alpha_n = reader.optionalNumber("alpha_n");
    input.beta = reader.optionalNumber("beta");
    input.a_w = reader.optionalNumber("a_w");
    input.b_1 = reader.optionalNumber("b_1");
    input.b_2 = reader.optionalNumber("b_2");
    input.x_1 = reader.optionalNumber("x_1");
    input.x_2 = reader.optionalNumber("x_2");
    // Both racks are read from the same top-level object and told apart only by the index 1 or 2.
    input.pinionRack = Rack::fromJson(json, 1);
    input.gearRack = Rack::fromJson(json, 2);
    input.E_sns1 = reader.numberOr("E_sns1", 0.0);
    input.E_sns2 = reader.numberOr("E_sns2", 0.0);
    input.E_sni1 = reader.numberOr("E_sni1", 0.0);
    input.E_sni2 = reader.numberOr("E_sni2", 0.0);
    // Unlike the E_sn values above, these keys have no default.
    input.alpha_kP01 = reader.number("alpha_kP01");
    input.alpha_kP02 = reader.number("alpha_kP02");
    input.Ch_FfP01 = reader.number("Ch_FfP01");
    input.Ch_FfP02 = reader.number("Ch_FfP02");
    input.alpha_prP01 = reader.number("alpha_prP01");
    input.alpha_prP02 = reader.number("alpha_prP02");
    input.Ch_prP01 = reader.number("Ch_prP01");
    input.Ch_prP02 = reader.number("Ch_prP02");
    input.kappa_P01 = reader.number("kappa_P01");
    input.kappa_P02 = reader.number("kappa_P02");
    input.TipReliefType_1 = reader.integer("TipReliefType_1");
    input.TipReliefType_2 = reader.integer("TipReliefType_2");
    input.RootReliefType_1 = reader.integer("RootReliefType_1");
    input.RootReliefType_2 = reader.integer("RootReliefType_2");
    return input;
}

Json GeometryInput::toJson() const {
    return jsonTreeOf(*this);
}

void GeometryInput::write(JsonWriter& writer) const {
    writer.beginObject();
    putInteger(writer, "z_1", z_1);
    putInteger(writer, "z_2", z_2);
    putReal(writer, "m_n", m_n);
    putReal(writer, "alpha_n", alpha_n);
    putReal(writer, "beta", beta);
    putReal(writer, "a_w", a_w.value_or(0.0)); // the service expects a number for these two
    putReal(writer, "b_1", b_1);
    putReal(writer, "b_2", b_2);
    putReal(writer, "x_1", x_1);
    putReal(writer, "x_2", x_2.value_or(0.0));
    putReal(writer, "E_sns1", E_sns1);
    putReal(writer, "E_sns2", E_sns2);
    putReal(writer, "E_sni1", E_sni1);
    putReal(writer, "E_sni2", E_sni2);
    // Rack values are written under per-gear keys: the pinion gets Std1 and the 01 suffix, the
    // gear Std2 and 02.
    putInteger(writer, "Std1", std::int64_t(pinionRack.rackType->standardId));
    putInteger(writer, "Std2", std::int64_t(gearRack.rackType->standardId));
    putReal(writer, "Ch_aP01", pinionRack.Ch_aP);
    putReal(writer, "Ch_aP02", gearRack.Ch_aP);
    putReal(writer, "Ch_fP01", pinionRack.Ch_fP);
    putReal(writer, "Ch_fP02", gearRack.Ch_fP);
    putReal(writer, "Crho_aP01", pinionRack.Crho_aP);
    putReal(writer, "Crho_aP02", gearRack.Crho_aP);
    putReal(writer, "Cc_P01", pinionRack.Cc_P);
    putReal(writer, "Cc_P02", gearRack.Cc_P);
    putReal(writer, "alpha_kP01", alpha_kP01);
    putReal(writer, "alpha_kP02", alpha_kP02);
    putReal(writer, "Ch_FfP01", Ch_FfP01);
    putReal(writer, "Ch_FfP02", Ch_FfP02);
    putReal(writer, "alpha_prP01", alpha_prP01);
    putReal(writer, "alpha_prP02", alpha_prP02);
    putReal(writer, "Ch_prP01", Ch_prP01);
    putReal(writer, "Ch_prP02", Ch_prP02);
    putReal(writer, "kappa_P01", kappa_P01);
    putReal(writer, "kappa_P02", kappa_P02);
    putInteger(writer, "TipReliefType_1", TipReliefType_1);
    putInteger(writer, "TipReliefType_2", TipReliefType_2);
    putInteger(writer, "RootReliefType_1", RootReliefType_1);
    putInteger(writer, "RootReliefType_2", RootReliefType_2);
    writer.endObject();
}

double GeometryInput::calculate_a_w() {
    // Each check tests presence, not value: a beta of 0 degrees is present and allowed, while any
    // unset input returns 0.0 and leaves a_w unchanged.
    if (!alpha_n || !beta || !z_1 || !z_2 || !m_n || !x_2 || !x_1)
        return 0.0;
    const double alphaN = *alpha_n * kDegree;
    const double betaRad = *beta * kDegree;
    const double alphaT = transversePressureAngle(alphaN, betaRad);
    const double zSum = teethSum(*z_1, *z_2);
    // Involute of the working transverse pressure angle: inv αwt = inv αt + 2 tan αn (x1 + x2) /
    // (z1 + z2).
    const double invW = involute(alphaT) + 2.0 * std::tan(alphaN) * (*x_1 + *x_2) / zSum;
    // Starting guess for inverting the involute: small values use tan a - a ≈ a³/3, and large or
    // NaN values use atan. Example: invW = 0.014904 gives cbrt(0.044712) ≈ 0.355 rad.
    double alpha = invW > 1.2 || std::isnan(invW) ? std::atan(invW) : std::pow(3.0 * invW, 1.0 / 3.0);
    // Four Newton steps on f(a) = tan a - a - invW, whose derivative is tan² a; the example
    // converges to 0.349066 rad, which is 20°.
    for (int step = 0; step < 4; ++step) {
        const double tangent = std::tan(alpha);
        alpha -= (tangent - alpha - invW) / (tangent * tangent);
    }
    // a_w = m_n cos αt |z1 + z2| / (2 cos αwt cos β). Example: m_n = 2, z = 20 and 40, β = 0 and
    // zero shifts give αwt = αt and a_w = 60.
    a_w = *m_n * std::cos(alphaT) * std::abs(zSum) / (2.0 * std::cos(alpha) * std::cos(betaRad));
    return *a_w;
}

double GeometryInput::calculate_x_2() {
    // Needs x_1 and a_w but not x_2; any unset input returns 0.0 without touching x_2.
    if (!alpha_n || !beta || !z_1 || !z_2 || !m_n || !a_w || !x_1)
        return 0.0;
    const double alphaN = *alpha_n * kDegree;
    const double betaRad = *beta * kDegree;
    const double alphaT = transversePressureAngle(alphaN, betaRad);
    const double zSum = teethSum(*z_1, *z_2);
    // Inverts the a_w relation above; with the example's a_w = 60 it equals cos αt.
    const double cosAlphaWt =
        *m_n * std::cos(alphaT) * std::abs(zSum) * (1.0 / (2.0 * *a_w * std::cos(betaRad)));
    const double alphaWt = std::acos(cosAlphaWt);
    // x_2 = (z1 + z2)(inv αwt - inv αt) / (2 tan αn) - x_1; the example gives 0 - x_1 = 0.
    x_2 = zSum * (involute(alphaWt) - involute(alphaT)) / (2.0 * std::tan(alphaN)) - *x_1;
    // The member keeps the full-precision shift; only the returned value is rounded.
    return roundedToFiveDecimals(*x_2);
}

} // namespace gear
