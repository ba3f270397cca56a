#pragma once

#include <QLineEdit>
#include <QPainterPath>
#include <QPen>

#include <optional>

class QValidator;

// The outline every field editor draws: outline colour when idle, primary colour (2 px) while
// focused, error colour (2 px) while its field shows a message; inset by half the pen so that
// it lies on whole pixels.
struct FieldOutline {
    QRectF box;
    QPainterPath shape;
    QPen pen;

    static FieldOutline of(const QRectF& area, const QPalette& palette, bool error, bool focused);
};

// The editor of the form fields: an outlined line edit that turns the primary colour while
// focused and the error colour while its field shows a message, keeps an optional grey unit
// inside its right end, can carry its label on the outline, and selects its whole text when
// tapped so that typing replaces the value.
class FieldLineEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class Filter { None, Decimal, Integer };

    explicit FieldLineEdit(QWidget* parent = nullptr);

    // Shows a text from the model; it is not reported as an edit.
    void setFieldText(const QString& text);

    // Cuts every edit to the longest prefix of the number form; edits whose number would not
    // fit the value type are refused.
    void setFilter(Filter filter);
    // The unit at the right end, followed by one blank; an empty unit still keeps that blank.
    void setSuffix(const std::optional<QString>& suffix);
    // A label that sits inside the empty field and moves onto the outline once there is text
    // or focus.
    void setFloatingLabel(const QString& label);
    void setError(bool error);

    QString suffix() const { return m_suffix.value_or(QString()); }
    QString floatingLabel() const { return m_label; }
    bool hasError() const { return m_error; }

signals:
    // The user changed the text (typing, pasting, deleting); an edit that the filter cut back
    // to the text it started from is no change.
    void edited(const QString& text);
    // Focus went to another control; focus leaving with the window or for a context menu
    // comes back by itself and is not reported.
    void focusLost();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateMargins();
    bool labelFloats() const;
    QFont labelFont() const;
    QRectF outlineBox() const;

    QValidator* m_filter = nullptr;
    QString m_settled;
    std::optional<QString> m_suffix;
    QString m_label;
    bool m_error = false;
};
