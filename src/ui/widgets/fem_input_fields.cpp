/*
 * Wraps one DoubleInputField in a column with no margins and maps the mesh-form options onto it.
 * The label becomes the editor's floating label and the decimal places are fixed at two. Suffix,
 * submit and focus-lost callbacks are never passed on.
 */
#include "widgets/fem_input_fields.h"

#include "widgets/field_line_edit.h"

#include <QVBoxLayout>

namespace {

constexpr int kDecimalPlaces = 2;

} // namespace

FemDoubleInputA::FemDoubleInputA(FemDoubleInputAOptions options, QWidget* parent)
    : QWidget(parent), m_field(new DoubleInputField({}, this)) {
    setObjectName(QStringLiteral("fem-double-input-a"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_field);
    // A fresh DoubleInputFieldOptions is built on every call, so each setOptions replaces
    // everything set by the previous one.
    setOptions(std::move(options));
}

void FemDoubleInputA::setOptions(FemDoubleInputAOptions options) {
    m_field->editor()->setFloatingLabel(options.label);
    DoubleInputFieldOptions field;
    field.variable = options.variable;
    field.decimalPlaces = kDecimalPlaces;
    field.validator = std::move(options.validator);
    field.onChanged = std::move(options.onChanged);
    field.enabled = options.enabled;
    m_field->setOptions(std::move(field));
}
