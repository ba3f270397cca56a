#pragma once

#include "resources/utils/json.h"

#include <QString>

#include <optional>

class JsonWriter;

// Material properties of pinion (column E1, suffix 1) and gear (column E2, suffix 2). The fields are
// named after the service's keys, several of which it reuses for material properties.
struct MaterialModel {
    QString id;
    QString code;
    QString name = QStringLiteral("User defined");
    QString userId;
    bool isPublic = false; // "public"
    QString t_simulation1 = QStringLiteral("2D");
    QString t_simulation2 = QStringLiteral("Continous");
    QString t_mesh = QStringLiteral("Basic");
    QString software_output = QStringLiteral("Marc");
    QString element_type;
    std::optional<double> tip;
    std::optional<double> reduction_ratio;
    std::optional<double> flank; // modulus of elasticity of E1, GPa
    std::optional<double> surface_elem;
    std::optional<double> root; // modulus of elasticity of E2, GPa
    std::optional<double> minimun_elem;
    std::optional<double> bottom; // Poisson's ratio of E1
    std::optional<double> n_elem;
    std::optional<double> bias_factor; // thermal conductivity of E2, W/m*K
    std::optional<double> n_rows;      // Poisson's ratio of E2
    std::optional<double> n_teeth;     // thermal conductivity of E1, W/m*K
    std::optional<double> increments;
    QString priority = QStringLiteral("Urgency");
    std::optional<double> rho_1; // density, kg/m^3
    std::optional<double> rho_2;
    std::optional<double> c_1; // specific heat per unit mass, J/kg*K
    std::optional<double> c_2;
    std::optional<double> Ra_1; // surface roughness, µm
    std::optional<double> Ra_2;
    std::optional<double> Rz_1;
    std::optional<double> Rz_2;

    static MaterialModel empty() { return MaterialModel{}; }
    Json toJson() const;
    void write(JsonWriter& writer) const;

    // Roughness conversions by table; 0 outside the table or for NaN.
    static double getRa(double Rz);
    static double getRz(double Ra);
};
