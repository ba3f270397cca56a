#pragma once

#include "screens/modules/module_layout.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QVBoxLayout;
class SlideInDrawer;

// The frame every module screen shares: a top bar (the module bar, with its run progress strip)
// and a body that holds the stage drawer, the page area and the results area as the module's
// layout rule says for the current width. The drawer is built by a factory because the panel
// in the body and the slide-in drawer each need their own, and each is built afresh: the
// panel whenever the body is put together differently, the slide-in drawer on every opening.
class ModuleScaffold : public QWidget {
    Q_OBJECT
public:
    using DrawerFactory = std::function<QWidget*()>;
    static constexpr int kDrawerPanelWidth = 300;

    explicit ModuleScaffold(ModuleLayoutRule rule, QWidget* parent = nullptr);

    // Each setter takes the widget over and deletes the one it replaces.
    void setTopBar(QWidget* bar);
    void setPageArea(QWidget* page);
    void setResultsArea(QWidget* results);
    void setDrawerFactory(DrawerFactory factory);

    QWidget* pageArea() const { return m_page; }
    QWidget* resultsArea() const { return m_results; }
    QWidget* drawerPanel() const { return m_drawerPanel; }
    SlideInDrawer* slideInDrawer() const { return m_slideIn; }

    ModuleLayout currentLayout() const { return m_layout; }

    // Opens the slide-in drawer, only where the current layout offers it.
    void openDrawer();
    void closeDrawer();
    bool isDrawerOpen() const;

    // Builds the drawer panel again, for a drawer that must show new data.
    void rebuildDrawer();


protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyRule();
    void arrangeBody(bool newDrawerPanel);
    QWidget* buildDrawerPanel();
    void replaceSlot(QPointer<QWidget>& slot, QWidget* widget, int index);

    ModuleLayoutRule m_rule;
    ModuleLayout m_layout;
    DrawerFactory m_drawerFactory;

    QVBoxLayout* m_frame;
    QWidget* m_body;
    QPointer<QWidget> m_bar;
    QPointer<QWidget> m_page;
    QPointer<QWidget> m_results;
    QPointer<QWidget> m_drawerPanel;
    QList<QWidget*> m_dividers;
    SlideInDrawer* m_slideIn = nullptr;
};
