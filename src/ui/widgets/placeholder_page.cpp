/*
 * Builds a page with a primary top bar that carries the title and, on request, a back button.
 * Below the bar sits a padded body with the title again in large type, held in the centre by a
 * stretch on each side.
 */
#include "widgets/placeholder_page.h"

#include "app/page_stack.h"
#include "widgets/icon_button.h"
#include "widgets/top_bar.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString& title, Back back, QWidget* parent) : QWidget(parent) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    m_bar = new TopBar(TopBar::Look::Primary, this);
    m_bar->setTitle(title);
    if (back == Back::ToPreviousPage) {
        // The icon takes the bar's ink role so it matches the bar's look.
        auto* button = new IconButton(QStringLiteral("arrow_back"), m_bar->inkRole());
        button->setObjectName(QStringLiteral("back-button"));
        button->setToolTip(QStringLiteral("Back"));
        connect(button, &QToolButton::clicked, this, [this] {
            // With no page stack above this page, the click does nothing.
            if (PageStack* stack = PageStack::of(this))
                stack->pop();
        });
        m_bar->setLeading(button);
    }
    page->addWidget(m_bar);

    m_body = new QVBoxLayout;
    m_body->setContentsMargins(24, 24, 24, 24);
    m_body->addStretch(1);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("page-heading"));
    heading->setAlignment(Qt::AlignCenter);
    QFont font = heading->font();
    font.setPixelSize(28);
    font.setWeight(QFont::Medium);
    heading->setFont(font);
    m_body->addWidget(heading);
    // Widgets that callers add to body() later go below this stretch.
    m_body->addStretch(1);
    page->addLayout(m_body, 1);
}
