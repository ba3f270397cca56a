/*
 * Lays out a module screen as a column: an optional top bar, then a body rebuilt from the layout
 * rule whenever a width change alters how the body is put together. The body holds an optional
 * docked drawer panel, then the page and results areas split 4 to 5 with a divider, side by side
 * or stacked. Drawers come from a factory, so the docked panel and the slide-in drawer each get a
 * fresh one when built. The rule also says whether the slide-in may open; when a resize withdraws
 * it, an open drawer is closed.
 */
#include "screens/modules/module_scaffold.h"

#include "widgets/slide_in_drawer.h"
#include "widgets/thin_divider.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// These are stretch factors: of the free space along the split, the page gets 4 parts in 9 and the
// results 5.
constexpr int kPageParts = 4;
constexpr int kResultsParts = 5;

// Drawers can be taller than a short window; they scroll instead of being squeezed.
QWidget* scrollable(QWidget* drawer) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("drawer-scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport paints no background of its own, so the panel's tint or the drawer's background
    // shows through.
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(drawer);
    return scroll;
}

} // namespace

ModuleScaffold::ModuleScaffold(ModuleLayoutRule rule, QWidget* parent)
    : QWidget(parent), m_rule(std::move(rule)) {
    setObjectName(QStringLiteral("module-scaffold"));
    m_frame = new QVBoxLayout(this);
    m_frame->setContentsMargins(0, 0, 0, 0);
    m_frame->setSpacing(0);
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("module-body"));
    m_frame->addWidget(m_body, 1);

    // This first result uses the width before the widget has been laid out; resizeEvent applies
    // the rule again once it is sized.
    m_layout = m_rule(width());
    arrangeBody(true);
}

void ModuleScaffold::replaceSlot(QPointer<QWidget>& slot, QWidget* widget, int index) {
    // Deleting through a cleared QPointer deletes null and does nothing. A deleted widget also
    // leaves the frame's layout.
    delete slot.data();
    slot = widget;
    // Index 0 puts the bar above the body, and a null widget only clears the slot.
    if (widget)
        m_frame->insertWidget(index, widget);
}

void ModuleScaffold::setTopBar(QWidget* bar) {
    replaceSlot(m_bar, bar, 0);
}

void ModuleScaffold::setPageArea(QWidget* page) {
    // No layout insertion happens here: arrangeBody reparents the new page into the body and
    // places it.
    delete m_page.data();
    m_page = page;
    arrangeBody(false);
}

void ModuleScaffold::setResultsArea(QWidget* results) {
    delete m_results.data();
    m_results = results;
    arrangeBody(false);
}

void ModuleScaffold::setDrawerFactory(DrawerFactory factory) {
    m_drawerFactory = std::move(factory);
    // Passes true because the docked panel was built by the previous factory and must be rebuilt.
    arrangeBody(true);
}

void ModuleScaffold::rebuildDrawer() {
    // An open slide-in drawer was built for what is being replaced: it closes, and the next
    // opening builds a new one.
    closeDrawer();
    arrangeBody(true);
}

void ModuleScaffold::openDrawer() {
    // Ignored where the layout offers no slide-in or one is already open, so repeated calls build
    // no extra drawer content.
    if (!m_layout.offersSlideIn || isDrawerOpen())
        return;
    if (!m_slideIn)
        m_slideIn = new SlideInDrawer(this);
    m_slideIn->open(scrollable(m_drawerFactory ? m_drawerFactory() : new QWidget));
}

void ModuleScaffold::closeDrawer() {
    if (m_slideIn)
        m_slideIn->close();
}

bool ModuleScaffold::isDrawerOpen() const {
    return m_slideIn && m_slideIn->isOpen();
}

void ModuleScaffold::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyRule();
}

void ModuleScaffold::applyRule() {
    const ModuleLayout next = m_rule(width());
    // A resize that stays within one band of the rule stops here.
    if (next == m_layout)
        return;
    // With the cam rule, going from 1300 to 1000 px drops the panel, so the body is rebuilt. With
    // the gear rule, going from 900 to 850 px only withdraws the slide-in, so the body stays and
    // any open drawer closes.
    const bool newBody = !next.sameBodyAs(m_layout);
    m_layout = next;
    if (newBody)
        arrangeBody(true);
    if (!m_layout.offersSlideIn)
        closeDrawer();
}

QWidget* ModuleScaffold::buildDrawerPanel() {
    auto* panel = new QWidget(m_body);
    panel->setObjectName(QStringLiteral("drawer-panel"));
    panel->setFixedWidth(kDrawerPanelWidth);
    // A faint tint sets the docked drawer apart from the page beside it.
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::AlternateBase);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scrollable(m_drawerFactory ? m_drawerFactory() : new QWidget));
    return panel;
}

void ModuleScaffold::arrangeBody(bool newDrawerPanel) {
    // The page and results widgets stay children of the body and only move between layouts;
    // deleting a layout leaves its widgets alone.
    delete m_body->layout();
    qDeleteAll(m_dividers);
    m_dividers.clear();
    // The old panel is dropped when a new one is requested or when the layout shows none;
    // otherwise it is kept. It is hidden at once because deleteLater leaves it on screen until the
    // event loop runs.
    if (m_drawerPanel && (newDrawerPanel || !m_layout.hasDrawerPanel)) {
        m_drawerPanel->hide();
        m_drawerPanel->deleteLater();
        m_drawerPanel = nullptr;
    }

    // Dividers are rebuilt on every arrangement and tracked so that the next one can delete them;
    // deleting the layout alone would leave them behind.
    auto divider = [this](Qt::Orientation orientation) {
        auto* line = new ThinDivider(orientation, m_body);
        m_dividers.append(line);
        return line;
    };

    auto* row = new QHBoxLayout(m_body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (m_layout.hasDrawerPanel) {
        if (!m_drawerPanel) {
            m_drawerPanel = buildDrawerPanel();
            // Children added to an already visible body stay hidden until they are shown
            // explicitly.
            m_drawerPanel->show();
        }
        row->addWidget(m_drawerPanel);
        if (m_layout.dividerAfterDrawer)
            row->addWidget(divider(Qt::Vertical));
    }

    QBoxLayout* areas = row;
    // For the stacked arrangements, the areas go into a nested column that takes all the width
    // left after the drawer.
    if (m_layout.arrangement != ModuleArrangement::Row) {
        areas = new QVBoxLayout;
        areas->setSpacing(0);
        row->addLayout(areas, 1);
    }
    // The divider runs across the split: a vertical line between side-by-side areas, a horizontal
    // one between stacked areas.
    const Qt::Orientation between =
        m_layout.arrangement == ModuleArrangement::Row ? Qt::Vertical : Qt::Horizontal;
    // The areas share the space by their parts alone, whatever their content would like.
    for (QWidget* area : {m_page.data(), m_results.data()}) {
        if (!area)
            continue;
        // A newly set area is adopted and shown here, while areas already in the body only move
        // between layouts.
        if (area->parentWidget() != m_body) {
            area->setParent(m_body);
            area->show();
        }
        area->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    if (m_page)
        areas->addWidget(m_page, kPageParts);
    // The divider between the areas is added even when one or both areas are missing.
    areas->addWidget(divider(between));
    if (m_results)
        areas->addWidget(m_results, kResultsParts);
    // New dividers are created under a possibly visible body, so each needs an explicit show.
    for (QWidget* line : std::as_const(m_dividers))
        line->show();
}
