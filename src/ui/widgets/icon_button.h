#pragma once

#include <QToolButton>

// A flat tool button that paints a bundled icon (and an optional text beside it) in one
// palette role, so it follows the theme without being told. Bars use it for their actions.
class IconButton : public QToolButton {
    Q_OBJECT
public:
    explicit IconButton(const QString& iconName, QPalette::ColorRole role = QPalette::WindowText,
                        QWidget* parent = nullptr);

    // Shown only, not pressed: no hover, no focus, no clicks.
    void setDecorative(bool decorative);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_iconName;
    QPalette::ColorRole m_role;
};
