/*
 * Tests the form input widgets, the shared validators and the number formatting the fields use.
 * The fixture shows an active window with a FormContainer and a separate line edit. Tests add
 * fields, type or paste into their editors, move the focus away, and call the form's validate().
 * Callbacks record into Reports what a field reports on change, on Enter and on focus loss, and
 * table-driven tests delete each field after its case. Colour checks read rendered pixels under
 * the light theme set in SetUp.
 */
#include "app/app_colors.h"
#include "app/palettes.h"
#include "eventually.h"
#include "qt_printers.h"
#include "widgets/fem_input_fields.h"
#include "widgets/field_dropdown.h"
#include "widgets/field_line_edit.h"
#include "widgets/form_container.h"
#include "widgets/input_fields.h"
#include "widgets/numeric_text.h"
#include "widgets/validators.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Message = std::optional<QString>;
// Expected messages in the tables are compared with these texts exactly.
const QString kEmpty = QStringLiteral("Can't be empty.");
const QString kNotPositive = QStringLiteral("Must be > 0.");

// A shown, active window holding one form and, outside it, a line edit to move the focus to.
class InputFieldsTest : public ::testing::Test {
protected:
    // The palette is application-wide, so it is saved here and restored in TearDown to keep the
    // theme from leaking into later tests.
    void SetUp() override {
        // The light theme, as the application applies it.
        m_savedPalette = QApplication::palette();
        AppColors::setCurrent(AppColors::light());
        QApplication::setPalette(paletteFor(AppColors::light(), false));
        m_window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(m_window.get());
        m_form = new FormContainer(m_window.get());
        m_formLayout = new QVBoxLayout(m_form);
        layout->addWidget(m_form);
        m_elsewhere = new QLineEdit(m_window.get());
        layout->addWidget(m_elsewhere);
        m_window->resize(420, 400);
        m_window->show();
        m_window->activateWindow();
        // Focus events reach widgets only in the active window, and the focus tests depend on
        // them.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    void TearDown() override {
        m_window.reset();
        QApplication::setPalette(m_savedPalette);
    }

    // The field keeps its concrete type for the caller. The check runs inside EXPECT so that a
    // field that never appears marks the test failed.
    template <typename Field> Field* add(Field* field) {
        m_formLayout->addWidget(field);
        // A widget added to a shown form appears with the next turn of the event loop.
        EXPECT_TRUE(eventually([&] { return field->isVisible(); }));
        return field;
    }

    // Replaces the whole text key by key, as a user who selected it and typed.
    static void type(QLineEdit* editor, const QString& text) {
        // Focusing and selecting all first makes the first key replace the old text rather than
        // add to it. An empty text becomes one Backspace over the selection.
        editor->setFocus();
        editor->selectAll();
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Backspace);
        else
            QTest::keyClicks(editor, text);
    }

    // Replaces the whole text in one edit, as a paste does.
    static void paste(QLineEdit* editor, const QString& text) {
        // The whole text arrives in a single edit. Fields handle this differently from typing, as
        // the tests below show.
        QApplication::clipboard()->setText(text);
        editor->setFocus();
        editor->selectAll();
        QTest::keySequence(editor, QKeySequence::Paste);
    }

    // The other line edit is in the same window, so the field gets an ordinary focus-out, unlike
    // the window-change case tested below.
    void leave() { m_elsewhere->setFocus(); }

    QPalette m_savedPalette;
    std::unique_ptr<QWidget> m_window;
    FormContainer* m_form = nullptr;
    QVBoxLayout* m_formLayout = nullptr;
    QLineEdit* m_elsewhere = nullptr;
};

// Records what a field reports.
struct Reports {
    // Every callback appends, so both the count and the order of reports are checked.
    std::vector<double> changed;
    std::vector<double> submitted;
    std::vector<double> focusLost;
};

// The lambdas keep a reference to the Reports, so it must outlive every field built from these
// options. Each test keeps it in scope until the field is deleted.
DoubleInputFieldOptions recordingOptions(Reports& reports) {
    DoubleInputFieldOptions options;
    options.validator = validatePositiveNumber;
    options.onChanged = [&reports](double v) { reports.changed.push_back(v); };
    options.onSubmited = [&reports](double v) { reports.submitted.push_back(v); };
    options.onFocusLost = [&reports](double v) { reports.focusLost.push_back(v); };
    return options;
}

// grab() renders the widget at that moment, so the colour reflects its current focus, error and
// enabled state.
QColor pixelAt(QWidget* widget, int x, int y) {
    return widget->grab().toImage().pixelColor(x, y);
}

} // namespace

// A missing text and an empty text both count as empty. Present text with no positive value gets
// the not-positive message, while the not-empty check accepts any nonempty text, even "." or
// "abc".
TEST(ValidatorsTest, SharedValidatorsReadTextsAsTheFieldsDo) {
    struct Case {
        std::optional<QString> text;
        Message positiveNumber;
        Message positiveInteger;
        Message notEmpty;
    };
    // "0.001", ".5" and "7." pass as positive numbers but not as positive integers; "12" passes
    // both checks.
    const std::vector<Case> cases = {
        {std::nullopt, kEmpty, kEmpty, kEmpty},
        {QString(), kEmpty, kEmpty, kEmpty},
        {QStringLiteral("."), kNotPositive, kNotPositive, std::nullopt},
        {QStringLiteral("-"), kNotPositive, kNotPositive, std::nullopt},
        {QStringLiteral("-."), kNotPositive, kNotPositive, std::nullopt},
        {QStringLiteral("0"), kNotPositive, kNotPositive, std::nullopt},
        {QStringLiteral("-0.0"), kNotPositive, kNotPositive, std::nullopt},
        {QStringLiteral("000.000"), kNotPositive, kNotPositive, std::nullopt},
        {QStringLiteral("-3"), kNotPositive, kNotPositive, std::nullopt},
        {QStringLiteral("0.001"), std::nullopt, kNotPositive, std::nullopt},
        {QStringLiteral(".5"), std::nullopt, kNotPositive, std::nullopt},
        {QStringLiteral("7."), std::nullopt, kNotPositive, std::nullopt},
        {QStringLiteral("12"), std::nullopt, std::nullopt, std::nullopt},
        // Far beyond any number type, still decided correctly.
        {QString(400, QLatin1Char('9')), std::nullopt, std::nullopt, std::nullopt},
        {QStringLiteral("abc"), kNotPositive, kNotPositive, std::nullopt},
    };
    for (const Case& c : cases) {
        // left(20) keeps the trace readable for the 400-digit case.
        SCOPED_TRACE(c.text ? c.text->left(20).toStdString() : "(none)");
        EXPECT_EQ(validatePositiveNumber(c.text), c.positiveNumber);
        EXPECT_EQ(validatePositiveInteger(c.text), c.positiveInteger);
        EXPECT_EQ(validateNotEmpty(c.text), c.notEmpty);
    }
}

TEST(NumericTextTest, ShortestFormKeepsOneDecimalAndReadsBack) {
    struct Case {
        double value;
        const char* text;
    };
    // Whole values keep one decimal ("16.0"), and other values get the fewest digits that read
    // back to the same double. For 1/3 that takes 16 digits, and 1e21 switches to exponent form.
    for (const Case c : {Case{16.0, "16.0"},
                         {20.0, "20.0"},
                         {0.0, "0.0"},
                         {2.5, "2.5"},
                         {-0.5, "-0.5"},
                         {0.1, "0.1"},
                         {100.0, "100.0"},
                         {1e6, "1000000.0"},
                         {1.0 / 3.0, "0.3333333333333333"},
                         {1e21, "1e+21"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumericText::shortest(c.value), QString::fromLatin1(c.text));
        // The text must parse back to exactly the same double.
        EXPECT_EQ(NumericText::shortest(c.value).toDouble(), c.value);
    }
}

// A paste is cut at the first character that cannot continue a number. "1.2.3" stops before the
// second point, and "-12.5e3" stops before the e because exponents are not taken. Partial forms
// such as "-", "." and "-." stay shown but report nothing.
TEST_F(InputFieldsTest, OneEditIsCutToItsLongestNumberPrefix) {
    struct Case {
        const char* entered;
        const char* shown;
        std::optional<double> reported;
        Message message;
    };
    const std::vector<Case> cases = {
        {"12a3", "12", 12.0, std::nullopt},
        {"1.2.3", "1.2", 1.2, std::nullopt},
        {"-12.5e3", "-12.5", -12.5, kNotPositive},
        {"--5", "-", std::nullopt, kNotPositive},
        {"-", "-", std::nullopt, kNotPositive},
        {".", ".", std::nullopt, kNotPositive},
        {"-.", "-.", std::nullopt, kNotPositive},
        {"0.001", "0.001", 0.001, std::nullopt},
        {"0", "0", 0.0, kNotPositive},
        {"-3", "-3", -3.0, kNotPositive},
        {"abc", "", std::nullopt, kEmpty},
        {"\u0663", "", std::nullopt, kEmpty}, // a digit of another script is no digit here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        Reports reports;
        auto* field = add(new DoubleInputField(recordingOptions(reports)));
        paste(field->editor(), QString::fromUtf8(c.entered));
        EXPECT_EQ(field->editor()->text(), QString::fromLatin1(c.shown));
        if (c.reported) {
            ASSERT_EQ(reports.changed.size(), 1u);
            EXPECT_DOUBLE_EQ(reports.changed.back(), *c.reported);
        } else {
            EXPECT_TRUE(reports.changed.empty());
        }
        // Editing alone must not validate; only the form's validate() sets a message.
        EXPECT_EQ(field->message(), std::nullopt) << "validated while typing";
        // validate() answers true exactly when the case expects no message.
        EXPECT_EQ(m_form->validate(), !c.message.has_value());
        EXPECT_EQ(field->message(), c.message);
        // Deleting the field takes it out of the form before the next case adds its own field.
        delete field;
    }
}

// Typed key by key, a rejected character is dropped on its own and later keys still go in. Pasted,
// "12a3" gave "12"; typed, it gives "123" with reports 1, 12, 123. For "1.2.3", typing "1."
// reports 1 again, the second point is dropped, and "3" gives 1.23.
TEST_F(InputFieldsTest, KeyByKeyAStrayCharacterIsDroppedAndTypingGoesOn) {
    struct Case {
        const char* typed;
        const char* shown;
        std::vector<double> reported;
    };
    const std::vector<Case> cases = {
        {"12a3", "123", {1, 12, 123}},
        {"1.2.3", "1.23", {1, 1, 1.2, 1.23}},
        {"-5", "-5", {-5}},
        {"-.5", "-.5", {-0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Reports reports;
        auto* field = add(new DoubleInputField(recordingOptions(reports)));
        type(field->editor(), QString::fromLatin1(c.typed));
        EXPECT_EQ(field->editor()->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(reports.changed, c.reported);
        delete field;
    }
}

// With zero decimal places the field shows "123". An x typed after the first digit cuts the text
// there, dropping "23", so the field shows "1" and reports 1.
TEST_F(InputFieldsTest, ACharacterTypedInTheMiddleCutsTheTextThere) {
    Reports reports;
    DoubleInputFieldOptions options = recordingOptions(reports);
    options.variable = 123.0;
    options.decimalPlaces = 0;
    auto* field = add(new DoubleInputField(options));
    field->editor()->setFocus();
    field->editor()->setCursorPosition(1);
    QTest::keyClicks(field->editor(), QStringLiteral("x"));
    EXPECT_EQ(field->editor()->text(), "1");
    EXPECT_EQ(reports.changed, std::vector<double>{1.0});
}

// Clearing reports nothing and sets lastValue to 0. The message appears only when the form
// validates, and stays through a good value and a redraw until the next validation.
TEST_F(InputFieldsTest, ClearingReportsNothingAndTheMessageWaitsForTheNextValidation) {
    Reports reports;
    DoubleInputFieldOptions options = recordingOptions(reports);
    options.variable = 5.0;
    auto* field = add(new DoubleInputField(options));
    type(field->editor(), QString());
    EXPECT_EQ(field->editor()->text(), "");
    EXPECT_TRUE(reports.changed.empty());
    EXPECT_EQ(field->lastValue(), 0.0);

    EXPECT_FALSE(m_form->validate());
    EXPECT_EQ(field->message(), kEmpty);
    auto* line = field->findChild<QLabel*>(QStringLiteral("field-message"));
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), kEmpty);
    EXPECT_TRUE(field->editor()->hasError());
    // Validation must not call onChanged.
    EXPECT_TRUE(reports.changed.empty()) << "validation wrote to the model";

    // Typing a good value and a redraw from the model do not take the message away.
    type(field->editor(), QStringLiteral("2"));
    options.variable = 2.0;
    // setOptions with the model's new value stands for the redraw.
    field->setOptions(options);
    EXPECT_EQ(field->message(), kEmpty);
    EXPECT_TRUE(line->isVisible());

    EXPECT_TRUE(m_form->validate());
    EXPECT_EQ(field->message(), std::nullopt);
    EXPECT_FALSE(line->isVisible());
    EXPECT_FALSE(field->editor()->hasError());
}

// The shown text is padded to decimalPlaces: 2.5 with 3 places gives "2.500", 12 with 0 places
// gives "12", and no value shows nothing. The field here is not in the form.
TEST_F(InputFieldsTest, ValueIsShownWithTheFieldsDecimalPlaces) {
    struct Case {
        std::optional<double> value;
        int places;
        const char* shown;
    };
    for (const Case c : {Case{2.5, 3, "2.500"},
                         {1.5, 2, "1.50"},
                         {-4.0, 2, "-4.00"},
                         {0.25, 4, "0.2500"},
                         {12.0, 0, "12"},
                         {std::nullopt, 2, ""}}) {
        SCOPED_TRACE(c.shown);
        DoubleInputFieldOptions options;
        options.variable = c.value;
        options.decimalPlaces = c.places;
        DoubleInputField field(options);
        EXPECT_EQ(field.editor()->text(), QString::fromLatin1(c.shown));
    }
}

// The typed "1.5" stays as typed until setOptions redraws it from the model. The row then shows
// two decimals, "1.50", while lastValue keeps 1.5.
TEST_F(InputFieldsTest, RedrawReplacesTheTypedTextWithTheModelsValue) {
    std::optional<double> model;
    DoubleInputAOptions options;
    options.label = QStringLiteral("Normal module");
    options.onChanged = [&](double v) { model = v; };
    auto* row = add(new DoubleInputA(options));
    type(row->field()->editor(), QStringLiteral("1.5"));
    EXPECT_EQ(row->field()->editor()->text(), "1.5");

    options.variable = model;
    row->setOptions(options);
    EXPECT_EQ(row->field()->editor()->text(), "1.50");
    EXPECT_EQ(row->field()->lastValue(), 1.5);
}

// Return calls onSubmited with the parsed 7.5. Then "-." holds no number, so Enter only sets
// lastValue to 0. Both the Return and Enter keys are covered.
TEST_F(InputFieldsTest, EnterReportsOnlyThroughOnSubmitedAndAppliesTheZeroRule) {
    Reports reports;
    auto* field = add(new DoubleInputField(recordingOptions(reports)));
    type(field->editor(), QStringLiteral("7.5"));
    QTest::keyClick(field->editor(), Qt::Key_Return);
    EXPECT_EQ(reports.submitted, std::vector<double>{7.5});

    // A text with no number: the field's own value becomes 0, nothing is reported.
    type(field->editor(), QStringLiteral("-."));
    QTest::keyClick(field->editor(), Qt::Key_Enter);
    EXPECT_EQ(reports.submitted, std::vector<double>{7.5});
    EXPECT_EQ(field->lastValue(), 0.0);
    EXPECT_TRUE(field->editor()->hasFocus()) << "Enter must not move the focus";
}

// Enter in a row adds no report: onChanged holds only the typed 4, onFocusLost is not called, and
// the text is not redrawn.
TEST_F(InputFieldsTest, EnterInADoubleInputARowChangesNothingBeyondTheEdits) {
    std::vector<double> changed;
    std::vector<double> focusLost;
    DoubleInputAOptions options;
    options.variable = 3.0;
    options.onChanged = [&](double v) { changed.push_back(v); };
    options.onFocusLost = [&](double v) { focusLost.push_back(v); };
    auto* row = add(new DoubleInputA(options));
    type(row->field()->editor(), QStringLiteral("4"));
    QTest::keyClick(row->field()->editor(), Qt::Key_Return);
    EXPECT_EQ(changed, std::vector<double>{4.0});
    EXPECT_TRUE(focusLost.empty());
    EXPECT_EQ(row->field()->editor()->text(), "4");
    EXPECT_EQ(row->field()->lastValue(), 4.0);
}

// Focus loss reports lastValue, not the shown text. An untouched 3.256 reports 3.256 even though
// it is displayed rounded, a lone minus or cleared text reports 0, and an untouched field with no
// value reports nothing.
TEST_F(InputFieldsTest, FocusLostReportsTheLastParsedValue) {
    struct Case {
        const char* name;
        std::optional<double> variable;
        std::optional<QString> typed;
        std::vector<double> reported;
    };
    const std::vector<Case> cases = {
        // The value as parsed, not as shown rounded to the decimal places.
        {"untouched value", 3.256, std::nullopt, {3.256}},
        {"typed number", 3.25, QStringLiteral("8.5"), {8.5}},
        {"lone minus", 3.25, QStringLiteral("-"), {0.0}},
        {"cleared", 3.25, QString(), {0.0}},
        {"no value, untouched", std::nullopt, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reports reports;
        DoubleInputFieldOptions options = recordingOptions(reports);
        options.variable = c.variable;
        auto* field = add(new DoubleInputField(options));
        field->editor()->setFocus();
        if (c.typed)
            type(field->editor(), *c.typed);
        // Nothing is reported while the focus stays in the field.
        EXPECT_TRUE(reports.focusLost.empty());
        leave();
        EXPECT_EQ(reports.focusLost, c.reported);
        delete field;
    }
}

TEST_F(InputFieldsTest, FocusLeavingWithTheWindowIsNotAFocusLoss) {
    Reports reports;
    DoubleInputFieldOptions options = recordingOptions(reports);
    options.variable = 1.0;
    auto* field = add(new DoubleInputField(options));
    field->editor()->setFocus();
    // The FocusOut carries the window-activation reason and is sent directly, so the window stays
    // active. The field must treat it as no loss of focus.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(field->editor(), &away);
    EXPECT_TRUE(reports.focusLost.empty());
}

TEST_F(InputFieldsTest, ATapSelectsTheWholeTextSoTypingReplacesIt) {
    DoubleInputFieldOptions options;
    options.variable = 12.75;
    auto* field = add(new DoubleInputField(options));
    // Clicking 15 px in, at mid-height, lands inside the text. The field then selects all of
    // "12.75", so the next key replaces it.
    QTest::mouseClick(field->editor(), Qt::LeftButton, {}, QPoint(15, field->editor()->height() / 2));
    EXPECT_EQ(field->editor()->selectedText(), "12.75");
    QTest::keyClicks(field->editor(), QStringLiteral("9"));
    EXPECT_EQ(field->editor()->text(), "9");
}

// An integer paste is cut at the first non-digit, so "1.5" becomes "1". "-0" reports 0 but still
// fails validation. INT64_MAX is taken whole, but a value one above it is refused outright: "41"
// stays, nothing is reported, and 41 validates.
TEST_F(InputFieldsTest, IntegerFieldsFilterParseAndReport) {
    struct Case {
        const char* entered;
        const char* shown;
        std::optional<std::int64_t> reported;
        Message message;
    };
    const std::vector<Case> cases = {
        {"12a3", "12", 12, std::nullopt},
        {"1.5", "1", 1, std::nullopt},
        {"-", "-", std::nullopt, kNotPositive},
        {"-0", "-0", 0, kNotPositive},
        {"-7", "-7", -7, kNotPositive},
        {"9223372036854775807", "9223372036854775807", INT64_MAX, std::nullopt},
        // One more than fits: the edit is refused and the previous text stays.
        {"9223372036854775808", "41", std::nullopt, std::nullopt},
        {"", "", std::nullopt, kEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        std::vector<std::int64_t> changed;
        IntInputFieldOptions options;
        options.variable = 41;
        options.validator = validatePositiveInteger;
        options.onChanged = [&](std::int64_t v) { changed.push_back(v); };
        auto* field = add(new IntInputField(options));
        // An empty entry is typed as a Backspace over the selection rather than pasted.
        if (*c.entered)
            paste(field->editor(), QString::fromLatin1(c.entered));
        else
            type(field->editor(), QString());
        EXPECT_EQ(field->editor()->text(), QString::fromLatin1(c.shown));
        if (c.reported)
            EXPECT_EQ(changed, std::vector<std::int64_t>{*c.reported});
        else
            EXPECT_TRUE(changed.empty());
        EXPECT_EQ(m_form->validate(), !c.message.has_value());
        EXPECT_EQ(field->message(), c.message);
        delete field;
    }
}

TEST_F(InputFieldsTest, IntegerFieldEnterOnlyAppliesTheZeroRuleAndFocusLostCarriesTheValue) {
    std::vector<std::int64_t> focusLost;
    IntInputAOptions options;
    options.label = QStringLiteral("Resolution");
    options.variable = 360;
    options.suffixText = QStringLiteral("points");
    options.onFocusLost = [&](std::int64_t v) { focusLost.push_back(v); };
    auto* row = add(new IntInputA(options));
    IntInputField* field = row->field();
    EXPECT_EQ(field->editor()->text(), "360");
    EXPECT_EQ(field->editor()->suffix(), "points");

    // Enter on a lone "-" only sets lastValue to 0, and the later focus loss carries that 0.
    type(field->editor(), QStringLiteral("-"));
    QTest::keyClick(field->editor(), Qt::Key_Return);
    EXPECT_EQ(field->lastValue(), 0);
    leave();
    EXPECT_EQ(focusLost, std::vector<std::int64_t>{0});
}

// Every intermediate text is reported as typed, "-" and "." included, and so is the empty text.
// The not-empty validator then gives the empty message.
TEST_F(InputFieldsTest, TextFieldReportsTheWholeTextUnfiltered) {
    std::vector<QString> changed;
    TextInputFieldOptions options;
    options.variable = QStringLiteral("Gear 1");
    options.validator = validateNotEmpty;
    options.hintText = QStringLiteral("Project name");
    options.onChanged = [&](const QString& text) { changed.push_back(text); };
    auto* field = add(new TextInputField(options));
    EXPECT_EQ(field->editor()->placeholderText(), "Project name");
    type(field->editor(), QStringLiteral("a-1."));
    EXPECT_EQ(changed, (std::vector<QString>{"a", "a-", "a-1", "a-1."}));
    type(field->editor(), QString());
    EXPECT_EQ(changed.back(), "");
    EXPECT_FALSE(m_form->validate());
    EXPECT_EQ(field->message(), kEmpty);
}

TEST_F(InputFieldsTest, DisabledFieldTakesNoInput) {
    Reports reports;
    DoubleInputFieldOptions options = recordingOptions(reports);
    options.variable = 0.998;
    options.decimalPlaces = 3;
    options.enabled = false;
    auto* field = add(new DoubleInputField(options));
    // The editor is disabled, so neither the click nor the key changes the shown "0.998" or
    // reports anything.
    QTest::mouseClick(field->editor(), Qt::LeftButton);
    QTest::keyClicks(field->editor(), QStringLiteral("5"));
    EXPECT_EQ(field->editor()->text(), "0.998");
    EXPECT_TRUE(reports.changed.empty());
    EXPECT_FALSE(field->editor()->isEnabled());
}

TEST_F(InputFieldsTest, OutlineFollowsFocusAndMessageAndDisabledFieldsAreGrey) {
    const AppColors& colors = AppColors::current();
    DoubleInputFieldOptions options;
    options.variable = 1.0;
    // This validator always fails, so validate() sets a message and the error outline.
    options.validator = [](const QString&) -> Message { return QStringLiteral("Wrong."); };
    auto* field = add(new DoubleInputField(options));
    FieldLineEdit* editor = field->editor();
    // x 0 at mid-height lies on the border and x 4 lies inside it. The border is the outline
    // colour when unfocused, highlight when focused, and error after a failed validation even with
    // focus kept; disabling changes the fill.
    const int middle = editor->height() / 2;
    EXPECT_EQ(pixelAt(editor, 0, middle), colors.outline);
    EXPECT_EQ(pixelAt(editor, 4, middle), colors.surface);

    editor->setFocus();
    EXPECT_EQ(pixelAt(editor, 0, middle), QApplication::palette().color(QPalette::Highlight));

    field->validate();
    EXPECT_EQ(pixelAt(editor, 0, middle), colors.error);

    options.enabled = false;
    field->setOptions(options);
    EXPECT_NE(pixelAt(editor, 4, middle), colors.surface);
    EXPECT_EQ(editor->palette().color(QPalette::Disabled, QPalette::Text),
              QApplication::palette().color(QPalette::Disabled, QPalette::Text));
}

// Items are 16 and 20. A value not among them, 0 or none, shows the hint and is validated as no
// value, while an offered value is shown in shortest form and validated as itself. The validator
// runs once per validate().
TEST_F(InputFieldsTest, DoubleDropDownShowsTheHintUnlessTheValueIsOffered) {
    struct Case {
        std::optional<double> value;
        const char* shown;
        std::optional<double> validated;
    };
    for (const Case c : {Case{0.0, "Select a value", std::nullopt},
                         {std::nullopt, "Select a value", std::nullopt},
                         {20.0, "20.0", 20.0},
                         {16.0, "16.0", 16.0}}) {
        SCOPED_TRACE(c.shown);
        std::vector<std::optional<double>> seen;
        DoubleDesplegableInputFieldOptions options;
        options.items = {16.0, 20.0};
        options.variable = c.value;
        options.validator = [&](std::optional<double> v) -> Message {
            seen.push_back(v);
            return v ? std::nullopt : Message(kEmpty);
        };
        auto* field = add(new DoubleDesplegableInputField(options));
        FieldDropdown* box = field->dropdown();
        EXPECT_EQ(box->height(), 30);
        ASSERT_EQ(box->count(), 2);
        EXPECT_EQ(box->itemText(0), "16.0");
        EXPECT_EQ(box->itemText(1), "20.0");
        EXPECT_EQ(box->shownText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(m_form->validate(), c.validated.has_value());
        EXPECT_EQ(seen, std::vector<std::optional<double>>{c.validated});
        EXPECT_EQ(box->hasError(), !c.validated.has_value());
        delete field;
    }
}

TEST_F(InputFieldsTest, ChoosingADoubleItemReportsItsNumber) {
    std::vector<double> changed;
    DoubleDesplegableInputFieldOptions options;
    options.items = {25.0, 50.0, 75.0, 100.0};
    options.variable = 0.0;
    options.onChanged = [&](double v) { changed.push_back(v); };
    auto* field = add(new DoubleDesplegableInputField(options));
    FieldDropdown* box = field->dropdown();
    box->showPopup();
    QAbstractItemView* list = box->view();
    // The popup list is shown asynchronously, so the test waits for it before clicking.
    ASSERT_TRUE(eventually([&] { return list->isVisible(); }));
    // Row 2 is the third item, 75, and clicking it both reports it and makes it the selection.
    const QModelIndex item = list->model()->index(2, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    EXPECT_EQ(changed, std::vector<double>{75.0});
    EXPECT_EQ(field->selected(), 75.0);
}

// The match is exact and case-sensitive, so "iml" shows the hint, and the validator gets "IML"
// only when that entry is selected. From "IML", Up moves to "HDL"; with nothing selected, Down
// takes the first entry, "HDL".
TEST_F(InputFieldsTest, TextDropDownSelectsTheValuesEntryAndReportsChoices) {
    struct Case {
        const char* value;
        const char* shown;
    };
    for (const Case c :
         {Case{"IML", "IML"}, {"", "Select a value"}, {"XYZ", "Select a value"}, {"iml", "Select a value"}}) {
        SCOPED_TRACE(c.value);
        std::vector<QString> changed;
        std::vector<std::optional<QString>> seen;
        TextDesplegableInputFieldOptions options;
        options.items = {QStringLiteral("HDL"), QStringLiteral("IML")};
        options.variable = QString::fromLatin1(c.value);
        options.onChanged = [&](const QString& text) { changed.push_back(text); };
        options.validator = [&](const std::optional<QString>& text) -> Message {
            seen.push_back(text);
            return std::nullopt;
        };
        auto* field = add(new TextDesplegableInputField(options));
        EXPECT_EQ(field->dropdown()->shownText(), QString::fromLatin1(c.shown));
        m_form->validate();
        const bool offered = QString::fromLatin1(c.value) == QLatin1String("IML");
        EXPECT_EQ(seen, std::vector<std::optional<QString>>{offered ? std::optional<QString>("IML")
                                                                    : std::nullopt});

        // Arrow keys choose as the mouse does.
        field->dropdown()->setFocus();
        QTest::keyClick(field->dropdown(), offered ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_EQ(changed, std::vector<QString>{"HDL"});
        delete field;
    }
}

// Every shown field is validated, including both sides of each two-field row. The hidden text
// field is skipped and keeps no message, and fields() counts only the four row editors.
TEST_F(InputFieldsTest, FormValidatesEveryShownFieldAndSkipsHiddenOnes) {
    IntInputABOptions teeth;
    teeth.label = QStringLiteral("Number of teeth");
    // Side A holds 0 and fails as not positive, while B holds 40 and passes. The width row has no
    // values, so both of its sides get the empty message.
    teeth.variableA = 0;
    teeth.variableB = 40;
    teeth.validator = validatePositiveInteger;
    auto* teethRow = add(new IntInputAB(teeth));

    DoubleInputABOptions width;
    width.label = QStringLiteral("Face width");
    width.validator = validatePositiveNumber;
    auto* widthRow = add(new DoubleInputAB(width));

    TextInputFieldOptions hiddenOptions;
    hiddenOptions.validator = validateNotEmpty;
    auto* hidden = add(new TextInputField(hiddenOptions));
    hidden->hide();

    EXPECT_FALSE(m_form->validate());
    EXPECT_EQ(teethRow->fieldA()->message(), kNotPositive);
    EXPECT_EQ(teethRow->fieldB()->message(), std::nullopt);
    EXPECT_EQ(widthRow->fieldA()->message(), kEmpty);
    EXPECT_EQ(widthRow->fieldB()->message(), kEmpty);
    EXPECT_EQ(hidden->message(), std::nullopt);
    EXPECT_EQ(m_form->fields().size(), 4);

    // With values set through setOptions, all four fields pass.
    teeth.variableA = 18;
    teethRow->setOptions(teeth);
    width.variableA = 20.0;
    width.variableB = 18.5;
    widthRow->setOptions(width);
    EXPECT_TRUE(m_form->validate());
}

// The options reach each side: three decimals on both sides, the suffix on B, and enabledB
// disabling only B. The sides share the width within a pixel, with a 4 px gap, and onChangedA
// fires only for side A.
TEST_F(InputFieldsTest, TwoFieldRowSharesTheWidthAndPassesOptionsToEachSide) {
    std::vector<double> a;
    std::vector<double> b;
    DoubleInputABOptions options;
    options.label = QStringLiteral("Addendum coefficient");
    options.variableA = 1.0;
    options.variableB = 1.25;
    options.decimalPlaces = 3;
    options.suffixText = QStringLiteral("mm");
    options.enabledB = false;
    options.fontSize = 11;
    options.onChangedA = [&](double v) { a.push_back(v); };
    options.onChangedB = [&](double v) { b.push_back(v); };
    auto* row = add(new DoubleInputAB(options));
    // Events are processed so the layout settles before the geometry is read.
    QApplication::processEvents();

    EXPECT_EQ(row->label()->font().pixelSize(), 11);
    EXPECT_EQ(row->fieldA()->editor()->text(), "1.000");
    EXPECT_EQ(row->fieldB()->editor()->text(), "1.250");
    EXPECT_EQ(row->fieldB()->editor()->suffix(), "mm");
    EXPECT_FALSE(row->fieldB()->editor()->isEnabled());
    EXPECT_NEAR(row->fieldA()->width(), row->fieldB()->width(), 1);
    EXPECT_NEAR(row->label()->width(), row->fieldA()->width(), 4);
    EXPECT_EQ(row->fieldB()->x() - (row->fieldA()->x() + row->fieldA()->width()), 4);

    type(row->fieldA()->editor(), QStringLiteral("2"));
    EXPECT_EQ(a, std::vector<double>{2.0});
    EXPECT_TRUE(b.empty());
}

// The field shows two decimals and the floating label, and it gets no submit or focus-lost
// callback. Enter on "." reports nothing and sets lastValue to 0, and typing "1.5" reports 1, 1,
// 1.5 as key-by-key typing does.
TEST_F(InputFieldsTest, FemFieldCarriesItsLabelAndTwoDecimals) {
    std::vector<double> changed;
    FemDoubleInputAOptions options;
    options.label = QStringLiteral("Tip");
    options.variable = 0.5;
    options.validator = validateNotEmpty;
    options.onChanged = [&](double v) { changed.push_back(v); };
    auto* fem = add(new FemDoubleInputA(options));
    DoubleInputField* field = fem->field();
    EXPECT_EQ(field->editor()->text(), "0.50");
    EXPECT_EQ(field->editor()->floatingLabel(), "Tip");
    EXPECT_FALSE(field->options().onSubmited);
    EXPECT_FALSE(field->options().onFocusLost);

    type(field->editor(), QStringLiteral("."));
    QTest::keyClick(field->editor(), Qt::Key_Return);
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(field->lastValue(), 0.0);
    type(field->editor(), QStringLiteral("1.5"));
    EXPECT_EQ(changed, (std::vector<double>{1, 1, 1.5}));
}
