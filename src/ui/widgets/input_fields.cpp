/*
 * Builds the numeric, text and drop-down form fields on top of FormField, plus the labelled rows
 * that hold one or two of them. Each field keeps its options struct and rebuilds its editor from
 * it in setOptions. The editor's signals come back into edited, submitted and focusLost, which
 * parse the text with NumericText and hand values to the callbacks through report. The numeric
 * fields also remember the last value so focusLost can report it. A text that counts as zero sets
 * that memory to 0 without any change callback.
 */
#include "widgets/input_fields.h"

#include "widgets/field_dropdown.h"
#include "widgets/field_line_edit.h"
#include "widgets/numeric_text.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kRowGap = 4;
constexpr int kLabelGap = 8;
constexpr int kRowPadding = 4;

// The shared validators accept a missing validator as "no message".
std::optional<QString> runValidator(const TextValidator& validator, const QString& text) {
    return validator ? validator(text) : std::nullopt;
}

// Callbacks are copied before they are called: a form may redraw the field, and so replace
// its options, from inside the callback.
template <typename Callback, typename Value> void report(const Callback& callback, Value value) {
    if (!callback)
        return;
    const Callback copy = callback;
    copy(value);
}

QLabel* makeRowLabel(QWidget* row) {
    auto* label = new QLabel(row);
    label->setObjectName(QStringLiteral("row-label"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    return label;
}

void setRowLabel(QLabel* label, const QString& text, int fontSize, int editorHeight) {
    label->setText(text);
    QFont font = label->font();
    font.setPixelSize(fontSize);
    label->setFont(font);
    // Centred on the editor beside it; a long label grows downwards.
    label->setMinimumHeight(editorHeight);
}

void layOutRow(QWidget* row, QLabel* label, std::initializer_list<QWidget*> fields) {
    auto* layout = new QHBoxLayout(row);
    // Each row is the label, a spacer, then its fields, all top-aligned. The label and every field
    // get stretch 1, so they share the row's width as equal parts.
    layout->setContentsMargins(0, kRowPadding, 0, kRowPadding);
    layout->setSpacing(kRowGap);
    layout->addWidget(label, 1, Qt::AlignTop);
    layout->addSpacing(kLabelGap - kRowGap);
    for (QWidget* field : fields)
        layout->addWidget(field, 1, Qt::AlignTop);
}

} // namespace

// --- DoubleInputField ---

DoubleInputField::DoubleInputField(DoubleInputFieldOptions options, QWidget* parent)
    : FormField(parent), m_editor(new FieldLineEdit(this)) {
    setObjectName(QStringLiteral("double-input-field"));
    m_editor->setObjectName(QStringLiteral("double-input"));
    // The decimal filter trims each edit to a number prefix before edited ever sees it.
    m_editor->setFilter(FieldLineEdit::Filter::Decimal);
    setEditor(m_editor);
    connect(m_editor, &FieldLineEdit::edited, this, &DoubleInputField::edited);
    connect(m_editor, &QLineEdit::returnPressed, this, &DoubleInputField::submitted);
    connect(m_editor, &FieldLineEdit::focusLost, this, &DoubleInputField::focusLost);
    setOptions(std::move(options));
}

void DoubleInputField::setOptions(DoubleInputFieldOptions options) {
    m_options = std::move(options);
    // m_lastValue restarts from the model value, so a later focus loss reports that value even
    // when nothing was typed.
    m_lastValue = m_options.variable;
    m_editor->setSuffix(m_options.suffixText);
    // The model value is shown with decimalPlaces digits. Going through setFieldText keeps this
    // from counting as a user edit.
    m_editor->setFieldText(
        m_options.variable ? NumericText::fixed(*m_options.variable, m_options.decimalPlaces) : QString());
    m_editor->setEnabled(m_options.enabled);
}

void DoubleInputField::edited(const QString& text) {
    // A text with no number in it leaves the model alone until a number is typed.
    if (NumericText::countsAsZero(text)) {
        // Remembering 0 means focusLost will report 0, but onChanged is not called for it.
        m_lastValue = 0.0;
        return;
    }
    const std::optional<double> value = NumericText::readDecimal(text);
    // Text that the decimal reader cannot read is dropped, and m_lastValue keeps its earlier
    // value.
    if (!value)
        return;
    m_lastValue = value;
    report(m_options.onChanged, *value);
}

void DoubleInputField::submitted() {
    const QString text = m_editor->text();
    // Enter on a zero-like text only records 0; onSubmited is not called.
    if (NumericText::countsAsZero(text)) {
        m_lastValue = 0.0;
        return;
    }
    // Without a submit callback the text is not read again, and m_lastValue stays as edited left
    // it.
    if (!m_options.onSubmited)
        return;
    const std::optional<double> value = NumericText::readDecimal(text);
    if (!value)
        return;
    m_lastValue = value;
    report(m_options.onSubmited, *value);
}

void DoubleInputField::focusLost() {
    // Nothing is reported while no value was ever given or typed. Otherwise the last value read is
    // reported, which can be older than the current text if that text did not read as a number.
    if (m_lastValue)
        report(m_options.onFocusLost, *m_lastValue);
}

std::optional<QString> DoubleInputField::check() const {
    // The validator gets the raw text rather than the parsed value, so it judges exactly what is
    // shown.
    return runValidator(m_options.validator, m_editor->text());
}

void DoubleInputField::showError(bool error) {
    m_editor->setError(error);
}

// --- IntInputField ---

IntInputField::IntInputField(IntInputFieldOptions options, QWidget* parent)
    : FormField(parent), m_editor(new FieldLineEdit(this)) {
    setObjectName(QStringLiteral("int-input-field"));
    m_editor->setObjectName(QStringLiteral("int-input"));
    m_editor->setFilter(FieldLineEdit::Filter::Integer);
    setEditor(m_editor);
    connect(m_editor, &FieldLineEdit::edited, this, &IntInputField::edited);
    connect(m_editor, &QLineEdit::returnPressed, this, &IntInputField::submitted);
    connect(m_editor, &FieldLineEdit::focusLost, this, &IntInputField::focusLost);
    setOptions(std::move(options));
}

void IntInputField::setOptions(IntInputFieldOptions options) {
    m_options = std::move(options);
    m_lastValue = m_options.variable;
    m_editor->setSuffix(m_options.suffixText);
    // An absent hint clears any placeholder left from earlier options.
    m_editor->setPlaceholderText(m_options.hintText.value_or(QString()));
    // The model value is shown in plain decimal digits, and setFieldText keeps it from counting as
    // an edit.
    m_editor->setFieldText(m_options.variable ? QString::number(*m_options.variable) : QString());
    m_editor->setEnabled(m_options.enabled);
}

void IntInputField::edited(const QString& text) {
    if (NumericText::countsAsZero(text)) {
        m_lastValue = 0;
        return;
    }
    const std::optional<std::int64_t> value = NumericText::readInteger(text);
    if (!value)
        return;
    m_lastValue = value;
    report(m_options.onChanged, *value);
}

void IntInputField::submitted() {
    // Enter on an integer field only records 0 for a zero-like text and never calls a callback.
    if (NumericText::countsAsZero(m_editor->text()))
        m_lastValue = 0;
}

void IntInputField::focusLost() {
    if (m_lastValue)
        report(m_options.onFocusLost, *m_lastValue);
}

std::optional<QString> IntInputField::check() const {
    return runValidator(m_options.validator, m_editor->text());
}

void IntInputField::showError(bool error) {
    m_editor->setError(error);
}

// --- TextInputField ---

TextInputField::TextInputField(TextInputFieldOptions options, QWidget* parent)
    : FormField(parent), m_editor(new FieldLineEdit(this)) {
    setObjectName(QStringLiteral("text-input-field"));
    m_editor->setObjectName(QStringLiteral("text-input"));
    setEditor(m_editor);
    connect(m_editor, &FieldLineEdit::edited, this,
            [this](const QString& text) { report(m_options.onChanged, text); });
    setOptions(std::move(options));
}

void TextInputField::setOptions(TextInputFieldOptions options) {
    m_options = std::move(options);
    m_editor->setPlaceholderText(m_options.hintText.value_or(QString()));
    // The model text is set without being reported back as an edit.
    m_editor->setFieldText(m_options.variable);
    m_editor->setEnabled(m_options.enabled);
}

std::optional<QString> TextInputField::check() const {
    return runValidator(m_options.validator, m_editor->text());
}

void TextInputField::showError(bool error) {
    m_editor->setError(error);
}

// --- TextDesplegableInputField ---

TextDesplegableInputField::TextDesplegableInputField(TextDesplegableInputFieldOptions options,
                                                     QWidget* parent)
    : FormField(parent), m_dropdown(new FieldDropdown(this)) {
    setObjectName(QStringLiteral("text-dropdown-field"));
    m_dropdown->setObjectName(QStringLiteral("text-dropdown"));
    setEditor(m_dropdown);
    connect(m_dropdown, &QComboBox::activated, this, &TextDesplegableInputField::chosen);
    setOptions(std::move(options));
}

void TextDesplegableInputField::setOptions(TextDesplegableInputFieldOptions options) {
    m_options = std::move(options);
    // clear and setCurrentIndex emit currentIndexChanged. Blocking the drop-down's signals keeps
    // the rebuild silent until the blocker leaves scope.
    const QSignalBlocker quiet(m_dropdown);
    m_dropdown->clear();
    m_dropdown->addItems(m_options.items);
    // An empty value, or one not among the items (findText gives -1), leaves nothing selected, so
    // the hint shows.
    m_dropdown->setCurrentIndex(m_options.variable.isEmpty() ? -1 : m_dropdown->findText(m_options.variable));
}

std::optional<QString> TextDesplegableInputField::selected() const {
    if (m_dropdown->currentIndex() < 0)
        return std::nullopt;
    return m_dropdown->currentText();
}

void TextDesplegableInputField::chosen(int index) {
    if (index >= 0)
        report(m_options.onChanged, m_dropdown->itemText(index));
}

std::optional<QString> TextDesplegableInputField::check() const {
    // Drop-down validators get the selection as an optional, which is empty when nothing is
    // chosen. Text validators get the raw text instead.
    return m_options.validator ? m_options.validator(selected()) : std::nullopt;
}

void TextDesplegableInputField::showError(bool error) {
    m_dropdown->setError(error);
}

// --- DoubleDesplegableInputField ---

DoubleDesplegableInputField::DoubleDesplegableInputField(DoubleDesplegableInputFieldOptions options,
                                                         QWidget* parent)
    : FormField(parent), m_dropdown(new FieldDropdown(this)) {
    setObjectName(QStringLiteral("double-dropdown-field"));
    m_dropdown->setObjectName(QStringLiteral("double-dropdown"));
    setEditor(m_dropdown);
    connect(m_dropdown, &QComboBox::activated, this, &DoubleDesplegableInputField::chosen);
    setOptions(std::move(options));
}

void DoubleDesplegableInputField::setOptions(DoubleDesplegableInputFieldOptions options) {
    m_options = std::move(options);
    const QSignalBlocker quiet(m_dropdown);
    m_dropdown->clear();
    for (const double item : m_options.items)
        m_dropdown->addItem(NumericText::shortest(item));
    // The entry whose text is the value's text; none when the value is absent or not offered.
    m_dropdown->setCurrentIndex(
        m_options.variable ? m_dropdown->findText(NumericText::shortest(*m_options.variable)) : -1);
}

std::optional<double> DoubleDesplegableInputField::selected() const {
    if (m_dropdown->currentIndex() < 0)
        return std::nullopt;
    // The value is read back from the entry's text.
    return m_dropdown->currentText().toDouble();
}

void DoubleDesplegableInputField::chosen(int index) {
    if (index >= 0)
        report(m_options.onChanged, m_dropdown->itemText(index).toDouble());
}

std::optional<QString> DoubleDesplegableInputField::check() const {
    return m_options.validator ? m_options.validator(selected()) : std::nullopt;
}

void DoubleDesplegableInputField::showError(bool error) {
    m_dropdown->setError(error);
}

// --- Rows ---

DoubleInputA::DoubleInputA(DoubleInputAOptions options, QWidget* parent)
    : QWidget(parent), m_label(makeRowLabel(this)), m_field(new DoubleInputField({}, this)) {
    setObjectName(QStringLiteral("double-input-a"));
    // The field is built with empty options and filled by setOptions, so construction and later
    // updates take the same path.
    layOutRow(this, m_label, {m_field});
    setOptions(std::move(options));
}

void DoubleInputA::setOptions(DoubleInputAOptions options) {
    // Single-field rows use a 14 px label. The editor's height is fixed by FieldLineEdit, so it is
    // already valid before the row is shown.
    setRowLabel(m_label, options.label, 14, m_field->editor()->height());
    DoubleInputFieldOptions field;
    field.variable = options.variable;
    field.decimalPlaces = options.decimalPlaces;
    // A fresh options struct is filled on each call, so any field option not copied here keeps its
    // default.
    field.validator = std::move(options.validator);
    field.onChanged = std::move(options.onChanged);
    field.onFocusLost = std::move(options.onFocusLost);
    field.suffixText = std::move(options.suffixText);
    field.enabled = options.enabled;
    m_field->setOptions(std::move(field));
}

DoubleInputAB::DoubleInputAB(DoubleInputABOptions options, QWidget* parent)
    : QWidget(parent), m_label(makeRowLabel(this)), m_fieldA(new DoubleInputField({}, this)),
      m_fieldB(new DoubleInputField({}, this)) {
    setObjectName(QStringLiteral("double-input-ab"));
    m_fieldA->setObjectName(QStringLiteral("field-a"));
    m_fieldB->setObjectName(QStringLiteral("field-b"));
    layOutRow(this, m_label, {m_fieldA, m_fieldB});
    setOptions(std::move(options));
}

void DoubleInputAB::setOptions(DoubleInputABOptions options) {
    setRowLabel(m_label, options.label, options.fontSize, m_fieldA->editor()->height());
    DoubleInputFieldOptions a;
    a.variable = options.variableA;
    a.decimalPlaces = options.decimalPlaces;
    // The validator and suffix are copied into A and moved only into B, because both fields use
    // them.
    a.validator = options.validator;
    a.onChanged = std::move(options.onChangedA);
    a.onSubmited = std::move(options.onSubmitedA);
    a.onFocusLost = std::move(options.onFocusLostA);
    a.suffixText = options.suffixText;
    a.enabled = options.enabledA;

    DoubleInputFieldOptions b;
    b.variable = options.variableB;
    b.decimalPlaces = options.decimalPlaces;
    b.validator = std::move(options.validator);
    b.onChanged = std::move(options.onChangedB);
    b.onSubmited = std::move(options.onSubmitedB);
    b.onFocusLost = std::move(options.onFocusLostB);
    b.suffixText = std::move(options.suffixText);
    b.enabled = options.enabledB;

    // Both fields are updated on every call, even when only one side's values changed.
    m_fieldA->setOptions(std::move(a));
    m_fieldB->setOptions(std::move(b));
}

IntInputA::IntInputA(IntInputAOptions options, QWidget* parent)
    : QWidget(parent), m_label(makeRowLabel(this)), m_field(new IntInputField({}, this)) {
    setObjectName(QStringLiteral("int-input-a"));
    layOutRow(this, m_label, {m_field});
    setOptions(std::move(options));
}

void IntInputA::setOptions(IntInputAOptions options) {
    // The label is set before the field's options, using the same 14 px size as DoubleInputA.
    setRowLabel(m_label, options.label, 14, m_field->editor()->height());
    IntInputFieldOptions field;
    field.variable = options.variable;
    field.validator = std::move(options.validator);
    field.onChanged = std::move(options.onChanged);
    field.onFocusLost = std::move(options.onFocusLost);
    field.suffixText = std::move(options.suffixText);
    m_field->setOptions(std::move(field));
}

IntInputAB::IntInputAB(IntInputABOptions options, QWidget* parent)
    : QWidget(parent), m_label(makeRowLabel(this)), m_fieldA(new IntInputField({}, this)),
      m_fieldB(new IntInputField({}, this)) {
    setObjectName(QStringLiteral("int-input-ab"));
    m_fieldA->setObjectName(QStringLiteral("field-a"));
    m_fieldB->setObjectName(QStringLiteral("field-b"));
    layOutRow(this, m_label, {m_fieldA, m_fieldB});
    setOptions(std::move(options));
}

void IntInputAB::setOptions(IntInputABOptions options) {
    setRowLabel(m_label, options.label, options.fontSize, m_fieldA->editor()->height());
    IntInputFieldOptions a;
    a.variable = options.variableA;
    // As in DoubleInputAB, the shared validator and hint are copied for A and moved into B.
    a.validator = options.validator;
    a.onChanged = std::move(options.onChangedA);
    a.onFocusLost = std::move(options.onFocusLostA);
    a.hintText = options.hintText;

    IntInputFieldOptions b;
    b.variable = options.variableB;
    b.validator = std::move(options.validator);
    b.onChanged = std::move(options.onChangedB);
    b.onFocusLost = std::move(options.onFocusLostB);
    b.hintText = std::move(options.hintText);

    m_fieldA->setOptions(std::move(a));
    m_fieldB->setOptions(std::move(b));
}
