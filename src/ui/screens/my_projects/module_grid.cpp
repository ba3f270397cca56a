/*
 * Lays out the user's modules as a grid of cards whose column count follows the width.
 * ModuleGridLayout::forWidth maps a width to a column count, a cell aspect ratio and a card
 * margin. ModuleGrid makes one cell widget per module with a ModuleCard inside, positions the
 * cells itself in placeCards, and reports heightForWidth so an enclosing layout can size it. Cards
 * forward their new and open requests through the grid's own signals. setLayoutWidth can pin the
 * width used for the column table; otherwise the grid's own width is used.
 */
#include "screens/my_projects/module_grid.h"

#include "models/decode_error.h"
#include "widgets/icon_button.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kPictureSide = 70;
constexpr int kVerticalGap = 12;

} // namespace

ModuleGridLayout ModuleGridLayout::forWidth(int width) {
    // Below 460 pixels there is one column, then 2, 3 and 4 columns up to 1600, and 5 beyond. For
    // example, a width of 900 gives three columns at ratio 1.6 with 18-pixel margins.
    if (width < 460) return {1, 2.5, 40};
    if (width < 700) return {2, 1.6, 18};
    if (width < 1100) return {3, 1.6, 18};
    if (width < 1600) return {4, 1.9, 30};
    return {5, 2.5, 30};
}

ModuleCard::ModuleCard(Module module, QWidget* parent) : QWidget(parent), m_module(std::move(module)) {
    try {
        // isActive can throw DecodeError; the card then counts as inactive, and both of its
        // buttons stay disabled.
        m_active = m_module.isActive();
    } catch (const DecodeError&) {
        m_active = false; // a right whose end cannot be read is not granted
    }
    setObjectName(QStringLiteral("module-card-") + m_module.type);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 12, 10);
    row->setSpacing(14);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("module-picture"));
    const QPixmap image(QStringLiteral(":/") + m_module.imageAsset);
    // The image is scaled to the physical pixel size and tagged with the device ratio so it stays
    // sharp on high-density screens. A missing resource leaves the label empty, still at the same
    // fixed size.
    const qreal ratio = devicePixelRatioF();
    if (!image.isNull()) {
        QPixmap scaled = image.scaled(QSize(kPictureSide, kPictureSide) * ratio, Qt::KeepAspectRatio,
                                      Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        picture->setPixmap(scaled);
    }
    picture->setFixedSize(kPictureSide, kPictureSide);
    picture->setAlignment(Qt::AlignCenter);
    row->addWidget(picture);

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addStretch(1);
    auto* name = new QLabel(m_module.displayName, this);
    name->setObjectName(QStringLiteral("module-name"));
    QFont font = name->font();
    font.setPixelSize(17);
    font.setWeight(QFont::DemiBold);
    name->setFont(font);
    column->addWidget(name);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    auto* create = new IconButton(QStringLiteral("add"), QPalette::Highlight, this);
    create->setObjectName(QStringLiteral("new-project-button"));
    create->setToolTip(QStringLiteral("New project"));
    create->setEnabled(m_active);
    auto* open = new IconButton(QStringLiteral("folder_open"), QPalette::Highlight, this);
    open->setObjectName(QStringLiteral("open-project-button"));
    open->setToolTip(QStringLiteral("Open project"));
    open->setEnabled(m_active);
    connect(create, &QToolButton::clicked, this, [this] { emit newProjectRequested(m_module); });
    connect(open, &QToolButton::clicked, this, [this] { emit openProjectRequested(m_module); });
    buttons->addWidget(create);
    buttons->addWidget(open);
    buttons->addStretch(1);
    column->addLayout(buttons);
    column->addStretch(1);
    row->addLayout(column, 1);
}

void ModuleCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The body is inset so that the shadow outlines, which grow mostly downward, stay inside the
    // widget.
    const QRectF body = QRectF(rect()).adjusted(3, 2, -3, -5);
    // A soft raised look: a few widening, fading outlines under the card.
    for (int i = 3; i >= 1; --i) {
        QPainterPath shadow;
        // For i = 3 the outline extends 2.1 pixels past each side and 4.8 below the body, with a
        // radius of 18. Smaller i gives tighter outlines, so the overlapping translucent fills
        // darken toward the card's edge.
        shadow.addRoundedRect(body.adjusted(-i * 0.7, -i * 0.3 + 1.5, i * 0.7, i * 1.1 + 1.5), 15 + i, 15 + i);
        painter.fillPath(shadow, QColor(0, 0, 0, 14));
    }
    QPainterPath shape;
    shape.addRoundedRect(body, 15, 15);
    painter.fillPath(shape, palette().color(QPalette::Base));
}

ModuleGrid::ModuleGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("module-grid"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ModuleGrid::setModules(QList<Module> modules) {
    // The old cells are deleted together with their cards, so card pointers returned earlier by
    // cards() no longer point to live widgets.
    qDeleteAll(m_cells);
    m_cells.clear();
    m_cards.clear();
    for (Module& module : modules) {
        auto* cell = new QWidget(this);
        cell->setObjectName(QStringLiteral("module-cell"));
        auto* card = new ModuleCard(std::move(module), cell);
        if (!card->isActive()) {
            // Inactive modules are drawn at half opacity; the effect is set on the cell, which
            // contains the card.
            auto* fade = new QGraphicsOpacityEffect(cell);
            fade->setOpacity(0.5);
            cell->setGraphicsEffect(fade);
        }
        connect(card, &ModuleCard::newProjectRequested, this, &ModuleGrid::newProjectRequested);
        connect(card, &ModuleCard::openProjectRequested, this, &ModuleGrid::openProjectRequested);
        // A child created after its parent is already visible is not shown automatically, so each
        // cell is shown explicitly.
        cell->show();
        m_cells.append(cell);
        m_cards.append(card);
    }
    updateGeometry();
    placeCards();
}

void ModuleGrid::setLayoutWidth(int width) {
    // An unchanged width returns early, so repeated calls do not trigger a relayout.
    if (width == m_layoutWidth) return;
    m_layoutWidth = width;
    updateGeometry();
    placeCards();
}

int ModuleGrid::heightForWidth(int width) const {
    const ModuleGridLayout layout = ModuleGridLayout::forWidth(m_layoutWidth > 0 ? m_layoutWidth : width);
    // Rows round up: 7 modules in 3 columns give 3 rows.
    const int rows = (int(m_cells.size()) + layout.columns - 1) / layout.columns;
    // For example, at 900 pixels there are three columns at ratio 1.6, giving cells of 300 by
    // 187.5, and three rows come to int(3 * 199.5) + 12 = 610.
    const double cellHeight = width / double(layout.columns) / layout.aspectRatio;
    return int(rows * (cellHeight + kVerticalGap)) + kVerticalGap;
}

QSize ModuleGrid::sizeHint() const {
    return {800, heightForWidth(800)};
}

void ModuleGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeCards();
}

void ModuleGrid::placeCards() {
    // m_layout is refreshed here, so columns() reports the layout of the last placement.
    m_layout = ModuleGridLayout::forWidth(m_layoutWidth > 0 ? m_layoutWidth : width());
    const double cellWidth = width() / double(m_layout.columns);
    const double cellHeight = cellWidth / m_layout.aspectRatio;
    for (int i = 0; i < m_cells.size(); ++i) {
        const int column = i % m_layout.columns;
        const int row = i / m_layout.columns;
        const QRect cell(int(column * cellWidth), kVerticalGap + int(row * (cellHeight + kVerticalGap)),
                         int(cellWidth), int(cellHeight));
        m_cells[i]->setGeometry(cell);
        // A card is at most 280 pixels wide and centred in its cell; a cell narrower than twice
        // the margin gives a card of zero width.
        const int cardWidth = std::min(ModuleCard::kMaxWidth, std::max(0, cell.width() - 2 * m_layout.cardMargin));
        // Cards keep a usable height on very wide or very short cells.
        const int cardHeight = std::clamp(cell.height(), 96, 130);
        m_cards[i]->setGeometry((cell.width() - cardWidth) / 2, (cell.height() - cardHeight) / 2, cardWidth,
                                cardHeight);
    }
}
