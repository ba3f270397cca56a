#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

// The bar at the top of a page: an optional leading control, a title, trailing controls.
// Surface bars sit on the page colour with a hairline below; primary bars are filled with
// the theme's primary colour.
class TopBar : public QWidget {
    Q_OBJECT
public:
    enum class Look { Surface, Primary };

    explicit TopBar(Look look, QWidget* parent = nullptr);

    void setLeading(QWidget* widget);
    void addTrailing(QWidget* widget);
    void setTitle(const QString& title);
    QLabel* titleLabel() const { return m_title; }

    // The palette role for text and icons on this bar.
    QPalette::ColorRole inkRole() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
    QHBoxLayout* m_row;
    QLabel* m_title;
    QWidget* m_leading = nullptr;
};
