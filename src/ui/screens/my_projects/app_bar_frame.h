#pragma once

#include <QWidget>

#include <functional>

class QAction;
class QMenu;
class QToolButton;
class ThemeCubit;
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
    // The menu icon at the left, shown only while the bar is narrower than `shownBelow`.
    QToolButton* drawerButton(const QString& tooltip, int shownBelow);

    // A menu entry with an icon in the menu's ink (none when `icon` is empty).
    QAction* menuEntry(QMenu* menu, const QString& icon, const QString& text, const QString& name);
    // "Brightness": switches between the light and the dark theme.
    void addBrightnessEntry(QMenu* menu, ThemeCubit& theme);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TopBar* m_bar;
    QWidget* m_strip = nullptr;
    QToolButton* m_drawerButton = nullptr;
    int m_drawerShownBelow = 0;
};
