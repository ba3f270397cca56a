#pragma once

#include "widgets/form_field.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class FieldDropdown;
class FieldLineEdit;
class QLabel;

// The field kinds the stage forms are built from. A field owns no data: it is given the
// current value of one input and callbacks, and reports every accepted change through them.
// setOptions() is the redraw from the model: it takes the new options, shows the value as the
// model holds it (replacing whatever was typed) and keeps the validation message.

using TextValidator = std::function<std::optional<QString>(const QString&)>;
using OptionalTextValidator = std::function<std::optional<QString>(const std::optional<QString>&)>;
using DecimalValidator = std::function<std::optional<QString>(std::optional<double>)>;
using DoubleCallback = std::function<void(double)>;
using IntCallback = std::function<void(std::int64_t)>;
using TextCallback = std::function<void(const QString&)>;

struct DoubleInputFieldOptions {
    std::optional<double> variable;
    int decimalPlaces = 2;
    TextValidator validator;
    DoubleCallback onChanged;
    DoubleCallback onSubmited;
    DoubleCallback onFocusLost;
    std::optional<QString> suffixText;
    bool enabled = true;
};

// One decimal number, shown with exactly `decimalPlaces` digits after the point.
class DoubleInputField : public FormField {
    Q_OBJECT
public:
    explicit DoubleInputField(DoubleInputFieldOptions options, QWidget* parent = nullptr);

    void setOptions(DoubleInputFieldOptions options);
    const DoubleInputFieldOptions& options() const { return m_options; }
    FieldLineEdit* editor() const { return m_editor; }
    // The value last parsed here (the model's value right after a redraw).
    std::optional<double> lastValue() const { return m_lastValue; }

protected:
    std::optional<QString> check() const override;
    void showError(bool error) override;

private:
    void edited(const QString& text);
    void submitted();
    void focusLost();

    DoubleInputFieldOptions m_options;
    FieldLineEdit* m_editor;
    std::optional<double> m_lastValue;
};

struct IntInputFieldOptions {
    std::optional<std::int64_t> variable;
    TextValidator validator;
    IntCallback onChanged;
    IntCallback onFocusLost;
    std::optional<QString> hintText;
    std::optional<QString> suffixText;
    bool enabled = true;
};

// One integer, shown in plain decimal digits.
class IntInputField : public FormField {
    Q_OBJECT
public:
    explicit IntInputField(IntInputFieldOptions options, QWidget* parent = nullptr);

    void setOptions(IntInputFieldOptions options);
    const IntInputFieldOptions& options() const { return m_options; }
    FieldLineEdit* editor() const { return m_editor; }
    std::optional<std::int64_t> lastValue() const { return m_lastValue; }

protected:
    std::optional<QString> check() const override;
    void showError(bool error) override;

private:
    void edited(const QString& text);
    void submitted();
    void focusLost();

    IntInputFieldOptions m_options;
    FieldLineEdit* m_editor;
    std::optional<std::int64_t> m_lastValue;
};

struct TextInputFieldOptions {
    QString variable;
    TextValidator validator;
    TextCallback onChanged;
    std::optional<QString> hintText;
    bool enabled = true;
};

// Free text, unfiltered; reports the whole text after every edit.
class TextInputField : public FormField {
    Q_OBJECT
public:
    explicit TextInputField(TextInputFieldOptions options, QWidget* parent = nullptr);

    void setOptions(TextInputFieldOptions options);
    const TextInputFieldOptions& options() const { return m_options; }
    FieldLineEdit* editor() const { return m_editor; }

protected:
    std::optional<QString> check() const override;
    void showError(bool error) override;

private:
    TextInputFieldOptions m_options;
    FieldLineEdit* m_editor;
};

struct TextDesplegableInputFieldOptions {
    QString variable; // empty: nothing selected
    OptionalTextValidator validator;
    TextCallback onChanged;
    QStringList items;
};

// A drop-down of texts; each entry is both the value and its label.
class TextDesplegableInputField : public FormField {
    Q_OBJECT
public:
    explicit TextDesplegableInputField(TextDesplegableInputFieldOptions options, QWidget* parent = nullptr);

    void setOptions(TextDesplegableInputFieldOptions options);
    const TextDesplegableInputFieldOptions& options() const { return m_options; }
    FieldDropdown* dropdown() const { return m_dropdown; }
    // The selected entry, none while nothing (or no entry matching the value) is selected.
    std::optional<QString> selected() const;

protected:
    std::optional<QString> check() const override;
    void showError(bool error) override;

private:
    void chosen(int index);

    TextDesplegableInputFieldOptions m_options;
    FieldDropdown* m_dropdown;
};

struct DoubleDesplegableInputFieldOptions {
    std::optional<double> variable;
    DecimalValidator validator;
    DoubleCallback onChanged;
    std::vector<double> items;
};

// A drop-down of decimal numbers, labelled in their shortest form with at least one decimal.
class DoubleDesplegableInputField : public FormField {
    Q_OBJECT
public:
    explicit DoubleDesplegableInputField(DoubleDesplegableInputFieldOptions options,
                                         QWidget* parent = nullptr);

    void setOptions(DoubleDesplegableInputFieldOptions options);
    const DoubleDesplegableInputFieldOptions& options() const { return m_options; }
    FieldDropdown* dropdown() const { return m_dropdown; }
    std::optional<double> selected() const;

protected:
    std::optional<QString> check() const override;
    void showError(bool error) override;

private:
    void chosen(int index);

    DoubleDesplegableInputFieldOptions m_options;
    FieldDropdown* m_dropdown;
};

// Rows: a label and one or two fields side by side, each taking an equal share of the width.

struct DoubleInputAOptions {
    QString label;
    std::optional<double> variable;
    int decimalPlaces = 2;
    TextValidator validator;
    DoubleCallback onChanged;
    DoubleCallback onFocusLost;
    std::optional<QString> suffixText;
    bool enabled = true;
};

class DoubleInputA : public QWidget {
    Q_OBJECT
public:
    explicit DoubleInputA(DoubleInputAOptions options, QWidget* parent = nullptr);

    void setOptions(DoubleInputAOptions options);
    QLabel* label() const { return m_label; }
    DoubleInputField* field() const { return m_field; }

private:
    QLabel* m_label;
    DoubleInputField* m_field;
};

struct DoubleInputABOptions {
    QString label;
    std::optional<double> variableA;
    std::optional<double> variableB;
    int decimalPlaces = 2;
    TextValidator validator;
    DoubleCallback onChangedA;
    DoubleCallback onChangedB;
    DoubleCallback onSubmitedA;
    DoubleCallback onSubmitedB;
    DoubleCallback onFocusLostA;
    DoubleCallback onFocusLostB;
    std::optional<QString> suffixText;
    bool enabledA = true;
    bool enabledB = true;
    int fontSize = 14;
};

class DoubleInputAB : public QWidget {
    Q_OBJECT
public:
    explicit DoubleInputAB(DoubleInputABOptions options, QWidget* parent = nullptr);

    void setOptions(DoubleInputABOptions options);
    QLabel* label() const { return m_label; }
    DoubleInputField* fieldA() const { return m_fieldA; }
    DoubleInputField* fieldB() const { return m_fieldB; }

private:
    QLabel* m_label;
    DoubleInputField* m_fieldA;
    DoubleInputField* m_fieldB;
};

struct IntInputAOptions {
    QString label;
    std::optional<std::int64_t> variable;
    TextValidator validator;
    IntCallback onChanged;
    IntCallback onFocusLost;
    std::optional<QString> suffixText;
};

class IntInputA : public QWidget {
    Q_OBJECT
public:
    explicit IntInputA(IntInputAOptions options, QWidget* parent = nullptr);

    void setOptions(IntInputAOptions options);
    QLabel* label() const { return m_label; }
    IntInputField* field() const { return m_field; }

private:
    QLabel* m_label;
    IntInputField* m_field;
};

struct IntInputABOptions {
    QString label;
    std::optional<std::int64_t> variableA;
    std::optional<std::int64_t> variableB;
    TextValidator validator;
    IntCallback onChangedA;
    IntCallback onChangedB;
    IntCallback onFocusLostA;
    IntCallback onFocusLostB;
    std::optional<QString> hintText;
    int fontSize = 14;
};

class IntInputAB : public QWidget {
    Q_OBJECT
public:
    explicit IntInputAB(IntInputABOptions options, QWidget* parent = nullptr);

    void setOptions(IntInputABOptions options);
    QLabel* label() const { return m_label; }
    IntInputField* fieldA() const { return m_fieldA; }
    IntInputField* fieldB() const { return m_fieldB; }

private:
    QLabel* m_label;
    IntInputField* m_fieldA;
    IntInputField* m_fieldB;
};
