#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

// One row of a pop-up menu drawn by the application: an icon, then a text or a control.
// Rows that carry a text are activated by a click, Return or Space; hover and focus are
// shown with a soft highlight. The icon is tinted at paint time, so it follows the theme.
class MenuEntryRow : public QWidget {
    Q_OBJECT
public:
    explicit MenuEntryRow(const QString& iconName, QWidget* parent = nullptr);

    void setText(const QString& text);
    // Puts a control after the icon instead of a text; the row itself is then inert.
    void setControl(QWidget* control);

    QSize sizeHint() const override;

signals:
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_iconName;
    QHBoxLayout* m_row;
    QLabel* m_label = nullptr;
    bool m_hovered = false;
};
