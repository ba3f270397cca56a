/*
 * Paints an outlined QLineEdit with an optional unit at its right end and a label that moves from
 * inside the box onto the outline. It can also trim number input through a validator.
 * FieldOutline::of chooses the stroke colour and width and insets the box by half the pen.
 * paintEvent draws the box, label and suffix, then lets QLineEdit draw text and cursor over the
 * transparent base. updateMargins keeps typed text clear of the label band and the suffix, and
 * reruns whenever either of them or the font changes. User edits are emitted once per real change,
 * compared against the last settled text.
 */
#include "widgets/field_line_edit.h"

#include "app/app_colors.h"
#include "widgets/numeric_text.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QValidator>

#include <algorithm>

namespace {

constexpr int kHeight = 36;
constexpr int kLabelRoom = 8; // above the outline, for a floated label
constexpr int kPadding = 10;
constexpr int kSuffixGap = 4;
constexpr int kFontSize = 14;
constexpr int kLabelFontSize = 11;
constexpr qreal kRadius = 4.0;

// Keeps the longest prefix of the text that has the number form.
class NumberPrefixFilter : public QValidator {
public:
    NumberPrefixFilter(bool integer, QObject* parent) : QValidator(parent), m_integer(integer) {}

    // The input is cut to its numeric prefix. If even that prefix does not read as the value type,
    // the result is Invalid and QLineEdit refuses the keystroke. Otherwise the trimmed text is
    // written back and the edit is accepted.
    State validate(QString& input, int& position) const override {
        const QString kept = m_integer ? NumericText::cutToInteger(input) : NumericText::cutToDecimal(input);
        const bool fits = m_integer ? NumericText::readInteger(kept).has_value()
                                    : NumericText::readDecimal(kept).has_value();
        if (!fits)
            return Invalid;
        if (kept.size() != input.size()) {
            input = kept;
            // Clamping keeps the cursor inside the shortened text. A cursor at 5 in a text cut to
            // 3 characters ends up at 3.
            position = std::min(position, static_cast<int>(kept.size()));
        }
        return Acceptable;
    }

private:
    bool m_integer;
};

} // namespace

FieldLineEdit::FieldLineEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    QFont font = this->font();
    font.setPixelSize(kFontSize);
    setFont(font);
    // The box is painted below; the line edit itself draws only text, selection and cursor.
    QPalette transparent = palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparent);
    setFixedHeight(kHeight);
    updateMargins();
    // textEdited fires only for user changes, never for setText. m_settled holds the last text
    // either shown by setFieldText or already emitted, so an edit that lands back on it is
    // dropped.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text == m_settled)
            return;
        m_settled = text;
        emit edited(text);
    });
}

void FieldLineEdit::setFieldText(const QString& text) {
    // Setting m_settled first means the next user edit is compared against this model text.
    m_settled = text;
    setText(text);
}

void FieldLineEdit::setFilter(Filter filter) {
    // The previous validator is deleted before its replacement is made. For Filter::None,
    // setValidator(nullptr) removes filtering altogether.
    delete m_filter;
    m_filter = filter == Filter::None ? nullptr : new NumberPrefixFilter(filter == Filter::Integer, this);
    setValidator(m_filter);
}

void FieldLineEdit::setSuffix(const std::optional<QString>& suffix) {
    if (suffix == m_suffix)
        return;
    m_suffix = suffix;
    updateMargins();
    update();
}

void FieldLineEdit::setFloatingLabel(const QString& label) {
    if (label == m_label)
        return;
    m_label = label;
    // A labelled field grows from 36 to 44 px, giving the floated label its band above the
    // outline.
    setFixedHeight(m_label.isEmpty() ? kHeight : kHeight + kLabelRoom);
    updateMargins();
    update();
}

void FieldLineEdit::setError(bool error) {
    if (error == m_error)
        return;
    m_error = error;
    update();
}

void FieldLineEdit::updateMargins() {
    int right = kPadding;
    // The right margin reserves the suffix, its trailing blank and a 4 px gap, so typed text never
    // runs under the unit drawn in paintEvent.
    if (m_suffix)
        right += fontMetrics().horizontalAdvance(*m_suffix + QLatin1Char(' ')) + kSuffixGap;
    // The top margin pushes text down into the outline box whenever the label band is reserved.
    const int top = m_label.isEmpty() ? 0 : kLabelRoom;
    setTextMargins(kPadding, top, right, 0);
}

bool FieldLineEdit::labelFloats() const {
    // The label floats while the field has focus, even when it is empty, so it stays readable
    // while the user types.
    return hasFocus() || !text().isEmpty();
}

QFont FieldLineEdit::labelFont() const {
    QFont small = font();
    small.setPixelSize(kLabelFontSize);
    return small;
}

QRectF FieldLineEdit::outlineBox() const {
    const int top = m_label.isEmpty() ? 0 : kLabelRoom;
    // When a label is set, the outline starts kLabelRoom below the top, and the band above it is
    // where the floated label sits.
    return QRectF(rect()).adjusted(0, top, 0, 0);
}

FieldOutline FieldOutline::of(const QRectF& area, const QPalette& palette, bool error, bool focused) {
    QColor stroke = AppColors::current().outline;
    // The error colour wins over the focus colour when both apply.
    if (error)
        stroke = palette.color(QPalette::Active, QPalette::BrightText);
    else if (focused)
        stroke = palette.color(QPalette::Active, QPalette::Highlight);
    const qreal width = (error || focused) ? 2.0 : 1.0;
    FieldOutline outline;
    // Insetting by half the pen puts the stroke inside the area. With a 1 px pen and a 36 px high
    // area, the box runs from 0.5 to 35.5.
    outline.box = area.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    outline.shape.addRoundedRect(outline.box, kRadius, kRadius);
    outline.pen = QPen(stroke, width);
    return outline;
}

void FieldLineEdit::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const AppColors& colors = AppColors::current();
        const QPalette& pal = palette();
        const bool enabled = isEnabled();
        // A disabled field never takes the focus colour, even if it still holds focus.
        const bool focused = hasFocus() && enabled;

        const FieldOutline outline = FieldOutline::of(outlineBox(), pal, m_error, focused);
        const QRectF& box = outline.box;
        const QPainterPath& shape = outline.shape;
        const QColor stroke = outline.pen.color();
        // Disabled: grey text (from the palette) on a grey fill.
        QColor fill = pal.color(QPalette::Active, QPalette::Window);
        if (!enabled) {
            fill = colors.tertiary;
            fill.setAlphaF(0.55f);
        }
        painter.fillPath(shape, fill);

        const QColor hint =
            pal.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::PlaceholderText);
        if (!m_label.isEmpty() && labelFloats()) {
            // The floated label interrupts the outline where it sits.
            painter.setFont(labelFont());
            const QFontMetrics metrics(labelFont());
            const QString shown =
                metrics.elidedText(m_label, Qt::ElideRight, int(box.width()) - 2 * kPadding);
            // The notch is the elided label widened by 3 px on each side and 2*kLabelRoom+2 = 18
            // px tall from the top. It therefore straddles the outline's top edge at y =
            // kLabelRoom.
            const QRectF labelBox(box.left() + kPadding - 3, 0, metrics.horizontalAdvance(shown) + 6,
                                  2 * kLabelRoom + 2);
            painter.save();
            QPainterPath outside;
            outside.addRect(QRectF(rect()));
            QPainterPath notch;
            notch.addRect(labelBox);
            painter.setClipPath(outside.subtracted(notch));
            painter.setPen(outline.pen);
            painter.drawPath(shape);
            painter.restore();
            painter.setPen((m_error || focused) ? stroke : hint);
            painter.drawText(labelBox, Qt::AlignCenter, shown);
        } else {
            painter.setPen(outline.pen);
            painter.drawPath(shape);
        }

        // The inner area uses the same 10 px padding as the text margins, so the inside label
        // lines up with typed text.
        const QRect inner = box.toAlignedRect().adjusted(kPadding, 0, -kPadding, 0);
        painter.setFont(font());
        painter.setPen(hint);
        // The label is drawn inside only while it is not floating, which means the field is empty
        // and unfocused.
        if (!m_label.isEmpty() && !labelFloats()) {
            painter.drawText(inner, Qt::AlignVCenter | Qt::AlignLeft,
                             fontMetrics().elidedText(m_label, Qt::ElideRight, inner.width()));
        }
        if (m_suffix)
            painter.drawText(inner, Qt::AlignVCenter | Qt::AlignRight, *m_suffix + QLatin1Char(' '));
    }
    // QLineEdit now draws text, selection and cursor over the painted box, which shows through its
    // transparent Base.
    QLineEdit::paintEvent(event);
}

void FieldLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The base handler runs first so that the selection a drag made is known before deciding
    // whether to select all.
    QLineEdit::mouseReleaseEvent(event);
    // A tap selects everything; a drag keeps the part it selected.
    if (event->button() == Qt::LeftButton && !hasSelectedText())
        selectAll();
}

void FieldLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A repaint makes the outline colour and the floated label follow focus.
    update();
}

void FieldLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    update();
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        emit focusLost();
}

void FieldLineEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // A font change alters the suffix width, so the margins are computed again.
    if (event->type() == QEvent::FontChange)
        updateMargins();
}
