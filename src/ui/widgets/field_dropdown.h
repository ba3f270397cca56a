#pragma once

#include <QComboBox>

// The box of the form drop-downs: 30 px high, outlined like the text fields (divider colour,
// primary while focused, error colour while its field shows a message), showing a grey hint
// while no entry is selected. It ignores the mouse wheel so that a scrolling form never
// changes a value by passing over it.
class FieldDropdown : public QComboBox {
    Q_OBJECT
public:
    explicit FieldDropdown(QWidget* parent = nullptr);

    void setError(bool error);
    bool hasError() const { return m_error; }

    // The text on the box: the selected entry, or the hint while none is selected.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_error = false;
};
