#pragma once

#include "models/module/module.h"

#include <QList>
#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;
class QToolButton;

// How many cards a row holds at a width, and the cells' shape.
struct ModuleGridLayout {
    int columns;
    double aspectRatio; // cell width : height
    int cardMargin;     // horizontal, on each side of a card

    static ModuleGridLayout forWidth(int width);
};

// One design module: picture, name, and the buttons to start or open a project.
class ModuleCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 280;

    explicit ModuleCard(Module module, QWidget* parent = nullptr);
    const Module& module() const { return m_module; }
    bool isActive() const { return m_active; }

signals:
    void newProjectRequested(const Module& module);
    void openProjectRequested(const Module& module);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Module m_module;
    bool m_active;
};

// The user's modules as cards in a grid whose columns follow the width.
class ModuleGrid : public QWidget {
    Q_OBJECT
public:
    explicit ModuleGrid(QWidget* parent = nullptr);

    void setModules(QList<Module> modules);
    QList<ModuleCard*> cards() const { return m_cards; }
    int columns() const { return m_layout.columns; }
    // The width the column table is read at: the page's, so that a scroll bar appearing does
    // not change the number of columns. Zero means the grid's own width.
    void setLayoutWidth(int width);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    void newProjectRequested(const Module& module);
    void openProjectRequested(const Module& module);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCards();

    QList<QWidget*> m_cells;
    QList<ModuleCard*> m_cards;
    ModuleGridLayout m_layout = ModuleGridLayout::forWidth(0);
    int m_layoutWidth = 0;
};
