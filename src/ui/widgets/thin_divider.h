#pragma once

#include <QWidget>

// A one-pixel line in a faint tint of the text colour, so it follows the theme.
class ThinDivider : public QWidget {
    Q_OBJECT
public:
    explicit ThinDivider(Qt::Orientation orientation, QWidget* parent = nullptr);

    Qt::Orientation orientation() const { return m_orientation; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation m_orientation;
};
