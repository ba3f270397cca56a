/*
 * Converts surface roughness between Rz and Ra through fixed tables, and writes a MaterialModel as
 * one JSON object. Both conversions share one lookup. It first tries an exact match against the
 * table's points, then looks for a gap that lies strictly between two points, and returns 0 when
 * neither matches. The writer emits every field in a fixed order, under the same key as its field
 * name, except isPublic, which goes out as "public".
 */
#include "models/material_model.h"

#include "models/project/record_json.h"

#include <array>

namespace {

// One exact table entry: an input equal to `from` converts to `to`.
struct Point {
    double from;
    double to;
};

// An open interval between two table entries: an input strictly between `above` and `below`
// converts to `to`.
struct Gap {
    double above;
    double below;
    double to;
};

// Rz -> Ra, µm.
constexpr std::array<Point, 14> kRaPoints{{{0.63, 0.02},
                                           {1, 0.034},
                                           {1.6, 0.063},
                                           {2.5, 0.11},
                                           {4, 0.2},
                                           {6.3, 0.39},
                                           {10, 0.63},
                                           {16, 1.2},
                                           {25, 2},
                                           {40, 3.9},
                                           {63, 6.6},
                                           {100, 12.5},
                                           {160, 23},
                                           {250, 40}}};
// The first gap has no value of its own in the roughness table; 0.025 lies between its neighbours.
constexpr std::array<Gap, 13> kRaGaps{{{0.63, 1, 0.025},
                                       {1, 1.6, 0.053},
                                       {1.6, 2.5, 0.08},
                                       {2.5, 4, 0.16},
                                       {4, 6.3, 0.3},
                                       {6.3, 10, 0.5},
                                       {10, 16, 0.9},
                                       {16, 25, 1.7},
                                       {25, 40, 3},
                                       {40, 63, 5.2},
                                       {63, 100, 9},
                                       {100, 160, 18},
                                       {160, 250, 30}}};

// Ra -> Rz, µm.
constexpr std::array<Point, 20> kRzPoints{
    {{0.022, 0.16}, {0.025, 0.18}, {0.04, 0.26}, {0.063, 0.34}, {0.1, 0.48}, {0.16, 0.63}, {0.2, 0.8},
     {0.25, 1},     {0.4, 1.6},    {0.63, 2.49}, {0.8, 3.076},  {1, 3.88},   {1.5, 6},     {2.5, 9.3},
     {4, 14.4},     {6.3, 21.2},   {10, 32},     {16, 55},      {25, 83},    {40, 130}}};
// Two gaps span a table point (0.2 and 0.8); the point itself keeps its own value.
constexpr std::array<Gap, 17> kRzGaps{{{0.022, 0.025, 0.17},
                                       {0.025, 0.04, 0.22},
                                       {0.04, 0.063, 0.3},
                                       {0.063, 0.1, 0.41},
                                       {0.1, 0.16, 0.5},
                                       {0.16, 0.25, 0.8},
                                       {0.25, 0.4, 1.3},
                                       {0.4, 0.63, 2.1},
                                       {0.63, 1, 3.2},
                                       {1, 1.5, 5},
                                       {1.5, 2.5, 8},
                                       {2.5, 4, 12.2},
                                       {4, 6.3, 17},
                                       {6.3, 10, 25.5},
                                       {10, 16, 42},
                                       {16, 25, 72},
                                       {25, 40, 100}}};

// Matches on exact equality, so a result computed to 1.0000001 misses the point 1 and falls into
// the 1–1.6 gap instead.
template <std::size_t P, std::size_t G>
double lookUp(double value, const std::array<Point, P>& points, const std::array<Gap, G>& gaps) {
    // Points are checked before gaps, so a point that lies inside a gap keeps its own value. In
    // the Ra→Rz tables, 0.2 returns 0.8 from its point, while 0.18 falls in the 0.16–0.25 gap and
    // also returns 0.8.
    for (const Point& point : points) {
        if (value == point.from)
            return point.to;
    }
    // The bounds are strict. An input equal to a bound is only found by the point loop above, and
    // an input that is not between two points reaches neither loop.
    for (const Gap& gap : gaps) {
        if (value > gap.above && value < gap.below)
            return gap.to;
    }
    // The fallback for values below or above the table, and for NaN, which fails every comparison
    // above. For example, getRa(0.5) and getRa(300) both give 0.
    return 0.0;
}

} // namespace

// Example: getRa(1) hits the point {1, 0.034}, and getRa(1.2) lies in the gap {1, 1.6} and gives
// 0.053.
double MaterialModel::getRa(double Rz) {
    return lookUp(Rz, kRaPoints, kRaGaps);
}

// Example: getRz(0.4) hits the point {0.4, 1.6}, and getRz(0.5) lies in the gap {0.4, 0.63} and
// gives 2.1.
double MaterialModel::getRz(double Ra) {
    return lookUp(Ra, kRzPoints, kRzGaps);
}

// The tree comes from jsonTreeOf on this record rather than from fields set here, so its keys
// follow whatever that helper produces.
Json MaterialModel::toJson() const {
    return jsonTreeOf(*this);
}

// The key order below is the order of the written object. A new field must be added here as well
// as to the struct, or it is never encoded.
void MaterialModel::write(JsonWriter& writer) const {
    writer.beginObject();
    putText(writer, "id", id);
    putText(writer, "code", code);
    putText(writer, "name", name);
    putText(writer, "userId", userId);
    // The only key that differs from its field name.
    putFlag(writer, "public", isPublic);
    putText(writer, "t_simulation1", t_simulation1);
    putText(writer, "t_simulation2", t_simulation2);
    putText(writer, "t_mesh", t_mesh);
    putText(writer, "software_output", software_output);
    putText(writer, "element_type", element_type);
    putReal(writer, "tip", tip);
    putReal(writer, "reduction_ratio", reduction_ratio);
    putReal(writer, "flank", flank);
    putReal(writer, "surface_elem", surface_elem);
    putReal(writer, "root", root);
    putReal(writer, "minimun_elem", minimun_elem);
    putReal(writer, "bottom", bottom);
    putReal(writer, "n_elem", n_elem);
    putReal(writer, "bias_factor", bias_factor);
    putReal(writer, "n_rows", n_rows);
    putReal(writer, "n_teeth", n_teeth);
    putReal(writer, "increments", increments);
    putText(writer, "priority", priority);
    putReal(writer, "rho_1", rho_1);
    putReal(writer, "rho_2", rho_2);
    putReal(writer, "c_1", c_1);
    putReal(writer, "c_2", c_2);
    putReal(writer, "Ra_1", Ra_1);
    putReal(writer, "Ra_2", Ra_2);
    putReal(writer, "Rz_1", Rz_1);
    putReal(writer, "Rz_2", Rz_2);
    writer.endObject();
}
