#pragma once

#include "widgets/input_fields.h"

struct FemDoubleInputAOptions {
    QString label;
    std::optional<double> variable;
    TextValidator validator;
    DoubleCallback onChanged;
    bool enabled = true;
};

// A decimal field of the mesh forms: its label sits on the field itself (inside while the
// field is empty, on the outline otherwise), 2 decimal places, and no submit or focus-lost
// reports; Enter only applies the zero rule. Narrow enough to lie over a figure.
class FemDoubleInputA : public QWidget {
    Q_OBJECT
public:
    explicit FemDoubleInputA(FemDoubleInputAOptions options, QWidget* parent = nullptr);

    void setOptions(FemDoubleInputAOptions options);
    DoubleInputField* field() const { return m_field; }

private:
    DoubleInputField* m_field;
};
