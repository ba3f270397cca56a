/*
 * Checks MaterialModel's roughness conversions against a table of inputs with exact expected
 * outputs. It also checks the exact JSON text of an empty material, including key order, spellings
 * and nulls, and how assigned numbers are written.
 */
#include "models/material_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(MaterialModelTest, RoughnessConversions) {
    struct Case {
        double in;
        double rz; // getRz(in)
        double ra; // getRa(in)
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // EXPECT_EQ compares doubles exactly, so each expected value must come back bit for bit. At
    // the edges, 40 still converts for Rz but 40.0001 gives 0, while 0.021, 251 and NaN give 0 for
    // both.
    for (const Case c : {Case{0.8, 3.076, 0.025},
                         {0.5, 2.1, 0.0},
                         {50, 0.0, 5.2},
                         {1.2, 5.0, 0.053},
                         {250, 0.0, 40.0},
                         {0.2, 0.8, 0.0},
                         {0.18, 0.8, 0.0},
                         {0.022, 0.16, 0.0},
                         {40, 130.0, 3.9},
                         {40.0001, 0.0, 5.2},
                         {0.63, 2.49, 0.02},
                         {1, 3.88, 0.034},
                         {0.021, 0.0, 0.0},
                         {251, 0.0, 0.0},
                         {nan, 0.0, 0.0}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(MaterialModel::getRz(c.in), c.rz);
        EXPECT_EQ(MaterialModel::getRa(c.in), c.ra);
    }
}

TEST(MaterialModelTest, NewMaterialEncoding) {
    EXPECT_EQ(MaterialModel::empty().toJson().dump(),
              R"({"id":"","code":"","name":"User defined","userId":"","public":false,"t_simulation1":"2D",)"
              R"("t_simulation2":"Continous","t_mesh":"Basic","software_output":"Marc","element_type":"",)"
              R"("tip":null,"reduction_ratio":null,"flank":null,"surface_elem":null,"root":null,)"
              R"("minimun_elem":null,"bottom":null,"n_elem":null,"bias_factor":null,"n_rows":null,)"
              R"("n_teeth":null,"increments":null,"priority":"Urgency","rho_1":null,"rho_2":null,"c_1":null,)"
              R"("c_2":null,"Ra_1":null,"Ra_2":null,"Rz_1":null,"Rz_2":null})");
    MaterialModel steel = MaterialModel::empty();
    steel.flank = 210;
    steel.Ra_1 = 0.8;
    const Json json = steel.toJson();
    // 210 is written as "210.0", so the field is encoded as a floating-point number even when
    // whole.
    EXPECT_EQ(json["flank"].dump(), "210.0");
    EXPECT_EQ(json["Ra_1"].dump(), "0.8");
}
