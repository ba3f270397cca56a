/*
 * Builds the page shown during sign-in: a centred message and a progress indicator stacked in one
 * column.
 */
#include "app/authenticating_page.h"

#include "generated/messages.h"
#include "widgets/circular_progress_indicator.h"

#include <QLabel>
#include <QVBoxLayout>

AuthenticatingPage::AuthenticatingPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("authenticating-page"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(0);
    // Equal stretches above and below keep the message and spinner vertically centred; zero
    // spacing leaves the 20-pixel gap as the only space between them.
    column->addStretch(1);

    // The page has no lookup of its own, so it takes the accessor loaded last.
    auto* message = new QLabel(S::current().authenticatingMessage(), this);
    message->setObjectName(QStringLiteral("authenticating-message"));
    message->setAlignment(Qt::AlignCenter);
    QFont font = message->font();
    font.setPixelSize(18);
    message->setFont(font);
    column->addWidget(message, 0, Qt::AlignHCenter);
    column->addSpacing(20);

    auto* spinner = new CircularProgressIndicator(this);
    spinner->setObjectName(QStringLiteral("authenticating-progress"));
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

// Returns the page without a parent; the widget that shows it takes ownership.
QWidget* authenticatingScreen() {
    return new AuthenticatingPage;
}
