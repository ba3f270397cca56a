/*
 * Shows the nine tutorial steps as pages in a card over a dimmed copy of the host window's area.
 * The constructor builds the card, then keeps the overlay the host's size through an event filter,
 * and resizeEvent places the card at cardGeometry. Page changes flow one way: arrows and arrow
 * keys ask the PageView to animate, and only its positionChanged signal, through followView,
 * updates the dots, m_index, the arrows and currentIndexChanged. Mouse, wheel, key and Tab input
 * is accepted here so nothing under the overlay reacts.
 */
#include "screens/my_projects/tutorial_dialog.h"

#include "app/app_colors.h"
#include "widgets/icon_button.h"
#include "widgets/page_dots.h"
#include "widgets/page_view.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

struct Step {
    const char* title;
    const char* text;
    const char* picture; // asset path, served from the resources under ":/"
};

// Sized by kPageCount, so a new step here also needs that constant raised; more entries than the
// count would not compile.
const std::array<Step, TutorialDialog::kPageCount> kSteps{{
    {"Log in:", "First, you must enter your username and password and click the 'Login' button.",
     "assets/images/tutorial/login.png"},
    {"Module selection:",
     "Once you are in the main page, you can select the module you will be testing by clicking the 'New' "
     "button inside one of the available modules.",
     "assets/images/tutorial/module.png"},
    {"Insert parameters:", "In the module screen, you will have to input all the necessary parameters.",
     "assets/images/tutorial/parameters.png"},
    {"Calculate:", "Then, you can click the 'run' button to perform the calculations.",
     "assets/images/tutorial/send_data.png"},
    {"Save the test:",
     "If you are satisfied or want to continue later, you can save your results by going to the top-right "
     "corner menu and selecting the 'Save' option.",
     "assets/images/tutorial/save.png"},
    {"Export the test:", "You can also export the test with the 'Export project' option.",
     "assets/images/tutorial/export.png"},
    {"Go back:", "Once you are finished with the test, you can go back to the 'My projects' screen.",
     "assets/images/tutorial/back.png"},
    {"Saved test:",
     "Now the saved test is shown below its corresponding module. Here you can either load the save or "
     "delete it.",
     "assets/images/tutorial/saved.png"},
    {"Log out:", "Finally, you can log out of the application from the top-right corner menu.",
     "assets/images/tutorial/logout.png"},
}};

constexpr qreal kShare = 0.8; // of the host's width and height
constexpr int kPictureMaxHeight = 400;
constexpr int kColumnMargin = 16;
constexpr int kDotsBottom = 16;  // from the card's lower edge
constexpr int kArrowGutter = 48; // each side of the pages, so arrows never cover a picture
constexpr qreal kScrimAlpha = 0.5;

// A picture scaled down (never up) to fit its box, keeping its proportions, centred.
class PictureBox : public QWidget {
public:
    // The resource is loaded once here; a missing one leaves a null pixmap, which paints nothing
    // and reports hasPicture() false.
    PictureBox(const QString& resource, QWidget* parent) : QWidget(parent), m_picture(resource) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMaximumHeight(kPictureMaxHeight);
    }
    bool hasPicture() const { return !m_picture.isNull(); }
    // Each side is capped on its own, not in proportion: a 1200x900 picture hints 640x400.
    QSize sizeHint() const override { return m_picture.size().boundedTo({640, kPictureMaxHeight}); }
    QSize minimumSizeHint() const override { return {48, 32}; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (m_picture.isNull())
            return;
        // Bounding the box by the picture's size keeps it from growing: an 800x600 picture in a
        // 400x500 box fits to 400x300, while a 300x200 one in a 1000x1000 box stays 300x200.
        const QSize fitted = m_picture.size().scaled(size().boundedTo(m_picture.size()), Qt::KeepAspectRatio);
        if (fitted.isEmpty())
            return;
        // The copy is scaled in device pixels and tagged with the ratio, so it stays sharp on
        // high-density screens; a new size or ratio rebuilds it.
        const qreal dpr = devicePixelRatioF();
        // Keyed on what was asked for: the scaled copy may come out a pixel smaller.
        if (m_scaled.isNull() || m_scaledFor != fitted || m_scaledAt != dpr) {
            m_scaled = m_picture.scaled(fitted * dpr, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            m_scaled.setDevicePixelRatio(dpr);
            m_scaledFor = fitted;
            m_scaledAt = dpr;
        }
        QPainter painter(this);
        // Half the leftover space on each side centres it; with a 400x500 box and 400x300 picture
        // it is drawn at (0, 100).
        painter.drawPixmap((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, m_scaled);
    }

private:
    QPixmap m_picture;
    QPixmap m_scaled;
    QSize m_scaledFor;
    qreal m_scaledAt = 0;
};

QWidget* buildPage(int index, const Step& step) {
    auto* page = new QWidget;
    // Only the page name carries its index, e.g. "tutorial-page-3"; the children share one name
    // across pages.
    page->setObjectName(QStringLiteral("tutorial-page-%1").arg(index));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(kColumnMargin, kColumnMargin, kColumnMargin, kColumnMargin);
    column->setSpacing(12);

    auto* title = new QLabel(QString::fromUtf8(step.title), page);
    title->setObjectName(QStringLiteral("tutorial-title"));
    QFont titleFont = title->font();
    titleFont.setPixelSize(18);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    column->addWidget(title);

    auto* text = new QLabel(QString::fromUtf8(step.text), page);
    text->setObjectName(QStringLiteral("tutorial-text"));
    QFont textFont = text->font();
    textFont.setPixelSize(16);
    text->setFont(textFont);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    column->addWidget(text);

    column->addSpacing(4);
    auto* picture = new PictureBox(QStringLiteral(":/") + QString::fromLatin1(step.picture), page);
    picture->setObjectName(QStringLiteral("tutorial-picture"));
    picture->setProperty("loaded", picture->hasPicture()); // for a look from outside
    // Stretch 1 gives the picture all spare height, up to its maximum.
    column->addWidget(picture, 1);
    column->addStretch(0);
    return page;
}

} // namespace

// buildCard must run before the geometry is set, since resizeEvent places m_card; render then
// hides the back arrow for page 0.
TutorialDialog::TutorialDialog(QWidget* host) : QWidget(host) {
    setObjectName(QStringLiteral("tutorial-dialog"));
    // Escape or a click on the scrim calls close(), which then deletes the overlay.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    buildCard();
    host->installEventFilter(this);
    setGeometry(host->rect());
    render();
}

TutorialDialog* TutorialDialog::open(QWidget* from) {
    // Placed on the top-level window, so it dims the whole window rather than just the calling
    // widget.
    auto* dialog = new TutorialDialog(from->window());
    dialog->show();
    return dialog;
}

void TutorialDialog::buildCard() {
    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("tutorial-card"));

    m_pages = new PageView(m_card);
    m_pages->setObjectName(QStringLiteral("tutorial-pages"));
    m_pages->setEasingCurve(QEasingCurve::OutCubic);
    // Pages are added in kSteps order, so a page's index is its step's index.
    for (int i = 0; i < kPageCount; ++i)
        m_pages->addPage(buildPage(i, kSteps[static_cast<size_t>(i)]));
    // The only place m_index changes; swipes, setScrollPosition and arrow turns all reach it
    // through this signal.
    connect(m_pages, &PageView::positionChanged, this, &TutorialDialog::followView);

    auto makeArrow = [this](const char* icon, const char* name, const char* tip) {
        auto* arrow = new IconButton(QString::fromLatin1(icon), QPalette::WindowText, m_card);
        arrow->setObjectName(QString::fromLatin1(name));
        arrow->setToolTip(QString::fromLatin1(tip));
        // The gutter keeps its width while the arrow is hidden, so pages never shift.
        QSizePolicy policy = arrow->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        arrow->setSizePolicy(policy);
        return arrow;
    };
    m_back = makeArrow("chevron_left", "tutorial-back", "Previous");
    m_forward = makeArrow("chevron_right", "tutorial-forward", "Next");
    connect(m_back, &QToolButton::clicked, this, &TutorialDialog::turnBack);
    connect(m_forward, &QToolButton::clicked, this, &TutorialDialog::turnForward);

    m_dots = new PageDots(kPageCount, 5, m_card);
    m_dots->setObjectName(QStringLiteral("tutorial-dots"));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Builds [back gutter | pages | forward gutter]: the page view goes in right after the back
    // arrow's holder, with stretch 1 for all the width the fixed gutters leave.
    for (auto* arrow : {m_back, m_forward}) {
        auto* gutter = new QVBoxLayout;
        gutter->addWidget(arrow, 0, Qt::AlignCenter);
        gutter->setContentsMargins(0, 0, 0, 0);
        auto* holder = new QWidget(m_card);
        holder->setFixedWidth(kArrowGutter);
        holder->setLayout(gutter);
        row->addWidget(holder);
        if (arrow == m_back)
            row->addWidget(m_pages, 1);
    }

    auto* column = new QVBoxLayout(m_card);
    // Only the bottom gets a margin, leaving kDotsBottom below the dots.
    column->setContentsMargins(0, 0, 0, kDotsBottom);
    column->setSpacing(8);
    column->addLayout(row, 1);
    column->addWidget(m_dots, 0, Qt::AlignHCenter);
}

qreal TutorialDialog::scrollPosition() const {
    return m_pages->position();
}

void TutorialDialog::setScrollPosition(qreal position) {
    m_pages->setPosition(position);
}

void TutorialDialog::turnBack() {
    // On page 0 nothing happens; the target is counted from m_index, the page last reported by the
    // view.
    if (m_index >= 1)
        m_pages->animateToPage(m_index - 1, kTurnMs);
}

void TutorialDialog::turnForward() {
    // On the last page (index 8) nothing happens.
    if (m_index < kPageCount - 1)
        m_pages->animateToPage(m_index + 1, kTurnMs);
}

QRect TutorialDialog::cardGeometry() const {
    // With a 1000x800 overlay the card is 800x640 at (100, 80).
    const QSize size(qRound(width() * kShare), qRound(height() * kShare));
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void TutorialDialog::followView(qreal position) {
    // The dots follow every fractional step of a turn, while the index, arrows and signal change
    // only when the rounded page does.
    m_dots->setPosition(position);
    const int index = m_pages->currentIndex();
    if (index == m_index)
        return;
    m_index = index;
    render();
    emit currentIndexChanged(m_index);
}

void TutorialDialog::render() {
    // The gutters keep their width while an arrow is hidden, so hiding it on the first or last
    // page does not move the pages.
    m_back->setVisible(m_index >= 1);
    m_forward->setVisible(m_index < kPageCount - 1);
}

bool TutorialDialog::eventFilter(QObject* watched, QEvent* event) {
    // The new geometry reaches resizeEvent, which re-centres the card; the base result is
    // returned, so the host still gets its own resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void TutorialDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor scrim(Qt::black);
    scrim.setAlphaF(kScrimAlpha);
    painter.fillRect(rect(), scrim);

    QPainterPath card;
    // Painted at the same rectangle resizeEvent gives m_card, so the card's children sit on this
    // rounded face.
    card.addRoundedRect(QRectF(cardGeometry()), kCornerRadius, kCornerRadius);
    painter.fillPath(card, palette().color(QPalette::Window));
    // A hairline keeps the card's edge visible where the dimmed page is nearly as dark.
    painter.setPen(QPen(AppColors::current().outline, 1.0));
    // The half-pixel shift lays the 1-pixel line on pixel centres so it is not smeared over two
    // rows.
    painter.drawPath(card.translated(0.5, 0.5));
}

void TutorialDialog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_card->setGeometry(cardGeometry());
}

void TutorialDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Raised above siblings created after it and given focus, so Escape and the arrow keys arrive
    // here.
    raise();
    setFocus(Qt::PopupFocusReason);
}

void TutorialDialog::mousePressEvent(QMouseEvent* event) {
    // Everything under the backdrop stays out of reach while the tutorial is open.
    m_pressedOutside = !cardGeometry().contains(event->position().toPoint());
    event->accept();
}

// Closing needs both press and release on the scrim, so a drag that starts inside the card and
// ends outside leaves it open.
void TutorialDialog::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool outside = !cardGeometry().contains(event->position().toPoint());
    if (m_pressedOutside && outside)
        close();
    m_pressedOutside = false;
}

void TutorialDialog::mouseDoubleClickEvent(QMouseEvent* event) {
    // Accepted so a double click on the scrim does not fall through to the host.
    event->accept();
}

void TutorialDialog::wheelEvent(QWheelEvent* event) {
    // A wheel turn that reaches the overlay stops here rather than scrolling the host.
    event->accept();
}

void TutorialDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        break;
    case Qt::Key_Left:
        turnBack();
        break;
    case Qt::Key_Right:
        turnForward();
        break;
    default:
        break;
    }
    // Keys never reach the page underneath.
    event->accept();
}

bool TutorialDialog::focusNextPrevChild(bool) {
    // Tab would otherwise walk into the page underneath.
    return true;
}
