#pragma once

#include <QWidget>

class QMenu;
class QToolButton;
class TopBar;

// The frame of the three application bars: a 56-pixel primary bar and, under it, a strip one
// pixel high for a progress indicator.
class AppBarFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBarHeight = 56;

    explicit AppBarFrame(QWidget* parent = nullptr);

    TopBar* bar() const { return m_bar; }
    void setStrip(QWidget* strip);

    // An icon button in the bar's ink, with its tooltip and object name.
    QToolButton* iconButton(const QString& icon, const QString& tooltip, const QString& name);
    // The "more" button whose menu is built afresh each time it opens.
    QToolButton* moreButton(std::function<void(QMenu*)> fill);

private:
    TopBar* m_bar;
    QWidget* m_strip = nullptr;
};
