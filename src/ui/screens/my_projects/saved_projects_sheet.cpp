/*
 * Builds the bottom sheet that lists a module's saved projects, with a drag grip, a surface
 * rounded at the top and clickable rows. open wraps a new sheet in a bottom ModalOverlay with
 * height bounds, and closes it once the manager reports project details. The sheet keeps its own
 * copy of the summaries; sorting, renaming, duplicating and removing change that copy and then
 * call render, which rebuilds every row. Row buttons address entries by index, so the callbacks of
 * rename and remove, which run later, first check with stillAt that the entry is still in that
 * place.
 */
#include "screens/my_projects/saved_projects_sheet.h"

#include "bloc/data_manager/manager_bloc.h"
#include "models/project/project.h"
#include "widgets/dialogs.h"
#include "widgets/icon_button.h"
#include "widgets/icons.h"
#include "widgets/modal_overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Fractions of the overlay's height: the sheet opens at 0.8 and these are passed as the drag
// bounds 0.5 to 0.9.
constexpr double kOpenFraction = 0.8;
constexpr double kMinFraction = 0.5;
constexpr double kMaxFraction = 0.9;

// The grip at the top of the sheet: dragging it resizes the sheet between its bounds.
class SheetGrip : public QWidget {
public:
    explicit SheetGrip(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("sheet-grip"));
        // The fixed height leaves room for the 4 px bar drawn at y 9 in paintEvent.
        setFixedHeight(22);
        setCursor(Qt::SizeVerCursor);
    }
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor ink = palette().color(QPalette::WindowText);
        ink.setAlphaF(0.3f);
        painter.setBrush(ink);
        painter.setPen(Qt::NoPen);
        // A 36 by 4 bar centred horizontally, e.g. on a 400 px wide grip it spans x 182 to 218.
        painter.drawRoundedRect(QRectF(width() / 2.0 - 18, 9, 36, 4), 2, 2);
    }
    // Global coordinates are used because the grip itself moves while the sheet is resized.
    void mousePressEvent(QMouseEvent* event) override { m_pressY = event->globalPosition().y(); }
    void mouseMoveEvent(QMouseEvent* event) override {
        ModalOverlay* overlay = nullptr;
        // Walks up the parents to the nearest ModalOverlay; without one, or with a zero height,
        // the drag does nothing.
        for (QWidget* up = parentWidget(); up && !overlay; up = up->parentWidget())
            overlay = qobject_cast<ModalOverlay*>(up);
        if (!overlay || overlay->height() <= 0) return;
        // Worked example: with an overlay 1000 px high, dragging up by 50 px gives dy -50 and
        // raises the fraction by 0.05, e.g. from 0.8 to 0.85.
        const double dy = event->globalPosition().y() - m_pressY;
        // The reference point moves with each event, so every move applies only its own step.
        m_pressY = event->globalPosition().y();
        overlay->setSheetFraction(overlay->sheetFraction() - dy / overlay->height());
    }

private:
    double m_pressY = 0;
};

// The sheet's surface: rounded at the top only.
class SheetSurface : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // The rounded rectangle reaches 20 px below the widget, so its lower corners fall outside
        // the painted area and only the top corners show rounded.
        shape.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, 20), 16, 16);
        painter.fillPath(shape, palette().color(QPalette::Base));
    }
};

// A row that opens its project when clicked anywhere but on its buttons.
class ProjectRow : public QWidget {
public:
    ProjectRow(std::function<void()> open, QWidget* parent) : QWidget(parent), m_open(std::move(open)) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Opens only when the left button is released inside the row; a press dragged off the row
        // before release does nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) m_open();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QColor line = palette().color(QPalette::WindowText);
        line.setAlphaF(0.08f);
        // A faint one-pixel line at the bottom separates the rows.
        painter.fillRect(QRect(0, height() - 1, width(), 1), line);
        // WA_Hover, set in the constructor, makes the row repaint as the mouse enters and leaves,
        // so this tint follows the pointer.
        if (underMouse()) {
            QColor hover = palette().color(QPalette::Highlight);
            hover.setAlphaF(0.06f);
            painter.fillRect(rect(), hover);
        }
    }

private:
    std::function<void()> m_open;
};

QString twoDigits(int value) {
    // Only the last two digits are kept and padded with zero, e.g. 123 gives "23" and 5 gives
    // "05".
    return QStringLiteral("%1").arg(value % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

SavedProjectsSheet* SavedProjectsSheet::open(QWidget* place, ManagerBloc& manager, QList<ProjectSummary> projects,
                                             std::function<void(const ProjectSummary&)> onDeleted) {
    auto* sheet = new SavedProjectsSheet(manager, std::move(projects), std::move(onDeleted));
    auto* overlay = new ModalOverlay(place, sheet, ModalOverlay::Placement::Bottom, true);
    overlay->setObjectName(QStringLiteral("saved-projects-overlay"));
    // The bounds are set before the opening fraction, which lies between them.
    overlay->setSheetBounds(kMinFraction, kMaxFraction);
    overlay->setSheetFraction(kOpenFraction);
    // The stateChanged handler below reaches the overlay through this member.
    sheet->m_overlay = overlay;
    // Whichever screen opens the chosen project, the sheet has done its job then.
    QObject::connect(&manager, &BlocBase::stateChanged, sheet, [sheet] {
        // Any details state closes the sheet, whether it came from a click on one of these rows or
        // elsewhere.
        if (std::holds_alternative<ProjectDetailsState>(sheet->m_manager.state())) sheet->m_overlay->closeOverlay();
    });
    return sheet;
}

SavedProjectsSheet::SavedProjectsSheet(ManagerBloc& manager, QList<ProjectSummary> projects,
                                       std::function<void(const ProjectSummary&)> onDeleted)
    : m_manager(manager), m_projects(std::move(projects)), m_onDeleted(std::move(onDeleted)) {
    setObjectName(QStringLiteral("saved-projects-sheet"));
    auto* surface = new SheetSurface(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(surface);
    auto* column = new QVBoxLayout(surface);
    column->setContentsMargins(20, 0, 12, 8);
    column->setSpacing(4);
    column->addWidget(new SheetGrip(surface));

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Saved Projects"), surface);
    QFont font = title->font();
    font.setPixelSize(20);
    font.setBold(true);
    title->setFont(font);
    header->addWidget(title, 1);
    struct Sort {
        const char* icon;
        const char* tip;
        const char* name;
        Order order;
    };
    // One button per order; each captures its own order by value for its click handler.
    for (const Sort& sort : {Sort{"sort_newest", "Sort by newest first", "sort-newest", Order::NewestFirst},
                             Sort{"sort_oldest", "Sort by oldest first", "sort-oldest", Order::OldestFirst},
                             Sort{"sort_alpha", "Sort by alphabet", "sort-alphabet", Order::Alphabet}}) {
        auto* button = new IconButton(QString::fromLatin1(sort.icon), QPalette::WindowText, surface);
        button->setObjectName(QString::fromLatin1(sort.name));
        button->setToolTip(QString::fromLatin1(sort.tip));
        const Order order = sort.order;
        connect(button, &QToolButton::clicked, this, [this, order] { sortBy(order); });
        header->addWidget(button);
    }
    column->addLayout(header);

    m_scroll = new QScrollArea(surface);
    m_scroll->setObjectName(QStringLiteral("saved-projects-list"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The viewport paints no background of its own, so the rounded surface shows behind the rows.
    m_scroll->viewport()->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);
    // Newest first is the starting order, and this call also performs the first render.
    sortBy(Order::NewestFirst);
}

bool SavedProjectsSheet::versionIsCurrent(const QString& version) {
    // An exact string comparison; any other version, an empty one included, counts as outdated.
    return version == Project::kDataVersion;
}

QString SavedProjectsSheet::shortDate(const DateTime& date) {
    // Day, month and year, two digits each, joined by hyphens.
    return twoDigits(date.day()) + QLatin1Char('-') + twoDigits(date.month()) + QLatin1Char('-') +
           twoDigits(date.year());
}

void SavedProjectsSheet::sortBy(Order order) {
    // Timestamps are compared as microseconds since the epoch.
    const auto instant = [](const ProjectSummary& s) { return s.updatedAt.microsecondsSinceEpoch(); };
    switch (order) {
    case Order::NewestFirst:
        // A stable sort keeps entries with equal keys in their previous order.
        std::stable_sort(m_projects.begin(), m_projects.end(),
                         [&](const auto& a, const auto& b) { return instant(a) > instant(b); });
        break;
    case Order::OldestFirst:
        std::stable_sort(m_projects.begin(), m_projects.end(),
                         [&](const auto& a, const auto& b) { return instant(a) < instant(b); });
        break;
    case Order::Alphabet:
        // By character code of the lower-cased titles, not by the locale's collation.
        std::stable_sort(m_projects.begin(), m_projects.end(), [](const auto& a, const auto& b) {
            return a.title.toLower() < b.title.toLower();
        });
        break;
    }
    render();
}

void SavedProjectsSheet::render() {
    // The scroll position is read before the list is replaced, so the user stays where they were.
    const int scrolled = m_scroll->verticalScrollBar()->value();
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("saved-projects-rows"));
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 8, 0);
    rows->setSpacing(0);
    // An empty list shows the placeholder text; the loop below then adds no rows.
    if (m_projects.isEmpty()) {
        auto* none = new QLabel(QStringLiteral("No projects available."), list);
        none->setObjectName(QStringLiteral("no-projects"));
        none->setAlignment(Qt::AlignCenter);
        none->setForegroundRole(QPalette::PlaceholderText);
        QFont font = none->font();
        font.setPixelSize(16);
        none->setFont(font);
        rows->addSpacing(40);
        rows->addWidget(none);
    }
    for (int i = 0; i < m_projects.size(); ++i) rows->addWidget(row(i));
    rows->addStretch(1);
    // The old rows go later: this may run inside a click on one of their buttons.
    if (QWidget* old = m_scroll->takeWidget()) old->deleteLater();
    m_scroll->setWidget(list);
    // Restored after the new widget is set; QScrollBar clamps the value if the new list is
    // shorter.
    m_scroll->verticalScrollBar()->setValue(scrolled);
}

QWidget* SavedProjectsSheet::row(int index) {
    // The summary is captured by value below, so the row keeps opening this project even after the
    // list changes.
    const ProjectSummary& summary = m_projects[index];
    QPointer<ManagerBloc> manager = &m_manager;
    auto* line = new ProjectRow(
        [manager, summary] {
            // The click only queues GoToModule; the handler connected in open closes the sheet
            // once details arrive.
            if (manager) manager->add(GoToModule{summary});
        },
        nullptr);
    line->setObjectName(QStringLiteral("project-row"));
    // The id and title are kept as properties on the row widget.
    line->setProperty("projectId", summary.id);
    line->setProperty("projectTitle", summary.title);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(8, 8, 4, 8);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    auto* title = new QLabel(summary.title, line);
    title->setObjectName(QStringLiteral("project-title"));
    QFont font = title->font();
    font.setPixelSize(16);
    font.setWeight(QFont::Medium);
    title->setFont(font);
    text->addWidget(title);

    auto* details = new QHBoxLayout;
    details->setSpacing(6);
    auto* version = new QLabel(QStringLiteral("v") + summary.version, line);
    version->setObjectName(QStringLiteral("project-version"));
    const bool current = versionIsCurrent(summary.version);
    version->setProperty("outdated", !current);
    // An outdated version gets a fixed color of its own, a current one the placeholder color.
    if (!current) {
        QPalette red = version->palette();
        red.setColor(QPalette::WindowText, QColor(0xd3, 0x2f, 0x2f));
        version->setPalette(red);
    } else {
        version->setForegroundRole(QPalette::PlaceholderText);
    }
    details->addWidget(version);
    auto* clock = new QLabel(line);
    clock->setPixmap(Icons::pixmap(QStringLiteral("schedule"), palette().color(QPalette::PlaceholderText), 14,
                                   devicePixelRatioF()));
    details->addWidget(clock);
    // The service stamps in UTC; the user reads the day on their own calendar.
    const DateTime changed = summary.updatedAt.isUtc() ? summary.updatedAt.toLocal() : summary.updatedAt;
    auto* date = new QLabel(shortDate(changed), line);
    date->setObjectName(QStringLiteral("project-date"));
    date->setForegroundRole(QPalette::PlaceholderText);
    details->addWidget(date);
    details->addStretch(1);
    text->addLayout(details);
    layout->addLayout(text, 1);

    struct Action {
        const char* icon;
        const char* tip;
        const char* name;
        // A member pointer, so each button calls its action on this sheet with the row's index.
        void (SavedProjectsSheet::*run)(int);
    };
    for (const Action& action :
         {Action{"edit", "Rename project", "rename-project", &SavedProjectsSheet::rename},
          Action{"copy", "Duplicate project", "duplicate-project", &SavedProjectsSheet::duplicate},
          Action{"delete", "Delete project", "delete-project", &SavedProjectsSheet::remove}}) {
        auto* button = new IconButton(QString::fromLatin1(action.icon), QPalette::WindowText, line);
        button->setObjectName(QString::fromLatin1(action.name));
        button->setToolTip(QString::fromLatin1(action.tip));
        const auto run = action.run;
        // Only the index is captured; rename and remove look the entry up in m_projects when
        // clicked.
        connect(button, &QToolButton::clicked, this, [this, run, index] { (this->*run)(index); });
        layout->addWidget(button);
    }
    return line;
}

// Rows are addressed by position: a duplicate shares its id with the project it copies.
bool SavedProjectsSheet::stillAt(int index, const ProjectSummary& summary) const {
    return index >= 0 && index < m_projects.size() && m_projects[index].id == summary.id &&
           m_projects[index].title == summary.title;
}

void SavedProjectsSheet::rename(int index) {
    // A copy, because the list can change before the dialog answers.
    const ProjectSummary summary = m_projects[index];
    QPointer<SavedProjectsSheet> self = this;
    Dialogs::askForText(this, QStringLiteral("rename-project-dialog"), QStringLiteral("Change project name"),
                        QString(), summary.title, QStringLiteral("Change"),
                        [self, summary, index](std::optional<QString> text) {
                            // Nothing happens if the sheet is gone, the dialog was cancelled or
                            // the row no longer holds this project.
                            if (!self || !text || !self->stillAt(index, summary)) return;
                            const QString title = text->trimmed();
                            if (title.isEmpty()) return;
                            ProjectSummary renamed = summary;
                            renamed.title = title;
                            // The change time is set to now in local time.
                            renamed.updatedAt = DateTime::nowLocal();
                            // The sheet's list and rows change before the rename is sent to the
                            // bloc.
                            self->m_projects[index] = renamed;
                            self->render();
                            self->m_manager.add(RenameProject{renamed});
                            Dialogs::snackbarMsg(self, QStringLiteral("Project renamed to \"%1\"").arg(title));
                        });
}

void SavedProjectsSheet::duplicate(int index) {
    // The reference is read only before prepend changes the list.
    const ProjectSummary& summary = m_projects[index];
    ProjectSummary copy = summary;
    // The copy keeps the id of the project it copies, which is why rows are matched by id and
    // title.
    copy.title = summary.title + QStringLiteral(" (copia)");
    copy.createdAt = DateTime::nowLocal();
    copy.updatedAt = copy.createdAt;
    m_manager.add(DuplicateProject{copy});
    // The copy goes to the top whatever the current order.
    m_projects.prepend(copy);
    render();
    Dialogs::snackbarMsg(this, QStringLiteral("Project duplicated: \"%1\"").arg(copy.title));
    // A fetch of the list is queued after the duplicate.
    m_manager.add(FetchProjects{});
}

void SavedProjectsSheet::remove(int index) {
    const ProjectSummary summary = m_projects[index];
    QPointer<SavedProjectsSheet> self = this;
    Dialogs::deleteProjectDialog(this, m_manager, summary, [self, summary, index] {
        if (!self) return;
        // If the row still holds the project, exactly that entry goes; otherwise every entry with
        // its id is dropped, duplicates sharing the id included.
        if (self->stillAt(index, summary)) {
            self->m_projects.removeAt(index);
        } else {
            self->m_projects.removeIf([&](const ProjectSummary& entry) { return entry.id == summary.id; });
        }
        self->render();
        // The callback is optional; it is called with the summary that was deleted.
        if (self->m_onDeleted) self->m_onDeleted(summary);
    });
}
