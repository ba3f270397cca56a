/*
 * Builds the bar of the projects overview: a brand label with a version chip in the leading area,
 * a logout button, a "more" menu and a loading indicator strip. The menu is refilled each time it
 * opens. It offers the admin dashboard only to admins and the brightness entry only when the
 * window is at least 500 pixels wide. fitBrand runs at construction and on every resize to shrink
 * the brand text on narrow bars. The logout button and the Log Out entry both send the same logout
 * event for the user stored in this bar.
 */
#include "screens/my_projects/my_projects_app_bar.h"

#include "app/page_stack.h"
#include "bloc/app_blocs.h"
#include "bloc/auth/auth_bloc.h"
#include "widgets/progress_indicators.h"
#include "widgets/top_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

const QString MyProjectsAppBar::kClientVersion = QStringLiteral("6.3.0-release");

namespace {

constexpr int kNarrow = 500;
constexpr int kBrandPixels = 22;

// The small white pill with the client version.
class VersionChip : public QLabel {
public:
    VersionChip(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setObjectName(QStringLiteral("version-chip"));
        QFont font = this->font();
        font.setPixelSize(11);
        font.setWeight(QFont::DemiBold);
        setFont(font);
        setContentsMargins(9, 2, 9, 2);
        setAlignment(Qt::AlignCenter);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // The corner radius is half the height, which gives fully rounded ends at any height.
        painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        painter.setPen(QColor(0x37, 0x47, 0x4f));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

void signOut(AuthBloc& auth, const User& user) {
    auth.add(UserLogoutEvent{user.id, user.role});
}

} // namespace

MyProjectsAppBar::MyProjectsAppBar(AppBlocs& blocs, User user, QWidget* parent)
    : AppBarFrame(parent), m_blocs(blocs), m_user(std::move(user)) {
    setObjectName(QStringLiteral("my-projects-app-bar"));
    TopBar* top = bar();
    // The TopBar's own title is hidden, and the custom title widget set as leading takes its
    // place.
    top->titleLabel()->hide();

    auto* title = new QWidget(top);
    auto* row = new QHBoxLayout(title);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    m_brand = new QLabel(QStringLiteral("Zentrik®"), title);
    m_brand->setObjectName(QStringLiteral("brand"));
    QPalette white = m_brand->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_brand->setPalette(white);
    m_brand->setMinimumWidth(0);
    // The Ignored horizontal policy lets the label be squeezed below its text width; fitBrand then
    // reads that width as the room available.
    m_brand->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(m_brand, 1);
    auto* chip = new VersionChip(QStringLiteral("V") + kClientVersion, title);
    row->addWidget(chip, 0, Qt::AlignVCenter);
    top->setLeading(title);
    // The title area takes the room the empty title label leaves.
    static_cast<QHBoxLayout*>(top->layout())->setStretchFactor(title, 1);

    QToolButton* logout = iconButton(QStringLiteral("logout"), QStringLiteral("Logout"), QStringLiteral("logout-button"));
    connect(logout, &QToolButton::clicked, this, [this] { signOut(m_blocs.auth(), m_user); });
    top->addTrailing(logout);
    top->addTrailing(moreButton([this](QMenu* menu) { fillMenu(menu); }));
    setStrip(new LoadingProgressIndicator(blocs.manager()));
    fitBrand();
}

void MyProjectsAppBar::fillMenu(QMenu* menu) {
    if (m_user.isAdmin()) {
        QAction* admin = menuEntry(menu, QStringLiteral("dashboard"), QStringLiteral("Admin dashboard"),
                                   QStringLiteral("admin-dashboard-entry"));
        connect(admin, &QAction::triggered, this, [this] {
            // The admin page is pushed on top of this page rather than replacing it.
            if (PageStack* stack = PageStack::of(this)) stack->push(QStringLiteral("/admin"));
        });
        menu->addSeparator();
    }
    // The width test reads the window's width at the moment the menu opens.
    if (window()->width() >= kNarrow) addBrightnessEntry(menu, m_blocs.theme());
    QAction* tutorial =
        menuEntry(menu, QStringLiteral("help"), QStringLiteral("Tutorial"), QStringLiteral("tutorial-entry"));
    connect(tutorial, &QAction::triggered, this, [this] { emit tutorialRequested(); });
    menu->addSeparator();
    QAction* logOut =
        menuEntry(menu, QStringLiteral("logout"), QStringLiteral("Log Out"), QStringLiteral("log-out-entry"));
    connect(logOut, &QAction::triggered, this, [this] { signOut(m_blocs.auth(), m_user); });
}

void MyProjectsAppBar::resizeEvent(QResizeEvent* event) {
    AppBarFrame::resizeEvent(event);
    fitBrand();
}

void MyProjectsAppBar::fitBrand() {
    QFont font = m_brand->font();
    font.setBold(true);
    font.setPixelSize(kBrandPixels);
    if (width() < kNarrow) {
        // Shrinks with the room left beside the chip and the two buttons.
        const int room = std::max(20, m_brand->width());
        const int natural = QFontMetrics(font).horizontalAdvance(m_brand->text());
        if (natural > room) font.setPixelSize(std::max(10, kBrandPixels * room / natural));
    }
    // The font is rebuilt from 22 pixels on every call, so widening the bar restores the full
    // size.
    m_brand->setFont(font);
}
