/*
 * Builds modal dialogs as rounded cards shown by a ModalOverlay over a given widget. showDialog
 * lays out a title, optional content and a right-aligned button row, then reports the clicked
 * button's index, or -1 on dismissal, to one shared callback; the error, delete and text-entry
 * dialogs compose their content and go through it. The delete dialog adds a DeleteProject event to
 * the manager, shows a snack bar and later calls onDeleted, and the text dialog wires Enter to its
 * accept button. showModalWait shows a spinner card with no buttons.
 */
#include "widgets/dialogs.h"

#include "bloc/data_manager/manager_bloc.h"
#include "models/project/project_summary.h"
#include "widgets/circular_progress_indicator.h"
#include "widgets/modal_overlay.h"
#include "widgets/snack_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace {

// Delay in milliseconds between adding DeleteProject and calling onDeleted.
constexpr int kDeleteSettleMs = 500;

// The raised, rounded surface every dialog sits on.
class DialogCard : public QWidget {
public:
    explicit DialogCard(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // Insetting by half a pixel puts the one-pixel antialiased edge on pixel centres, so it is
        // not clipped at the widget's border.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        painter.fillPath(shape, palette().color(QPalette::Base));
        QColor edge = palette().color(QPalette::WindowText);
        // The edge is the text colour at 12 percent opacity, so it follows the palette.
        edge.setAlphaF(0.12f);
        painter.setPen(edge);
        painter.drawPath(shape);
    }
};

// Wrapped, mouse-selectable 15-pixel text with no parent; the layout it is added to takes
// ownership.
QLabel* bodyText(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = label->font();
    font.setPixelSize(15);
    label->setFont(font);
    return label;
}

} // namespace

namespace Dialogs {

// Every button but the last is flat and the last is the default, so a two-button list reads
// Cancel, then Accept. Buttons are named dialog-button-0, dialog-button-1 and so on, which
// askForText relies on to find its accept button.
ModalOverlay* showDialog(QWidget* place, const QString& objectName, const QString& title, QWidget* content,
                         const QStringList& buttons, bool dismissible, std::function<void(int)> done) {
    auto* card = new DialogCard;
    card->setObjectName(objectName);
    card->setMinimumWidth(320);
    card->setMaximumWidth(560);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(16);
    auto* heading = new QLabel(title, card);
    heading->setObjectName(QStringLiteral("dialog-title"));
    QFont font = heading->font();
    font.setPixelSize(20);
    font.setWeight(QFont::Medium);
    heading->setFont(font);
    column->addWidget(heading);
    // Content is optional and, when given, takes any extra height.
    if (content) column->addWidget(content, 1);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QList<QPushButton*> pushButtons;
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = new QPushButton(buttons[i], card);
        button->setObjectName(QStringLiteral("dialog-button-") + QString::number(i));
        button->setFlat(i + 1 < buttons.size());
        button->setMinimumWidth(88);
        button->setDefault(i + 1 == buttons.size());
        row->addWidget(button);
        pushButtons.append(button);
    }
    column->addLayout(row);
    // The card is complete before the overlay measures it.
    column->activate();
    card->adjustSize();

    auto* overlay = new ModalOverlay(place, card, ModalOverlay::Placement::Centre, dismissible);
    // One shared copy of done serves the button lambdas and the dismiss lambda alike; an empty
    // function is allowed and is simply not called.
    auto answer = std::make_shared<std::function<void(int)>>(std::move(done));
    for (int i = 0; i < pushButtons.size(); ++i) {
        // Connections use the overlay as context, so they end with it; closeOverlay runs before
        // done gets the clicked button's index.
        QObject::connect(pushButtons[i], &QPushButton::clicked, overlay, [overlay, answer, i] {
            overlay->closeOverlay();
            if (*answer) (*answer)(i);
        });
    }
    // A dismissal answers -1.
    QObject::connect(overlay, &ModalOverlay::dismissed, overlay, [answer] {
        if (*answer) (*answer)(-1);
    });
    return overlay;
}

ModalOverlay* showErrorDialog(QWidget* place, const QString& title, const QString& message) {
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    QLabel* text = bodyText(QStringLiteral("Error message: ") + message);
    text->setObjectName(QStringLiteral("error-dialog-message"));
    scroll->setWidget(text);
    // A short message shows whole and a long one scrolls: a 100-pixel label gives a minimum of
    // 108, a 900-pixel one is capped at 320.
    scroll->setMinimumHeight(std::min(text->sizeHint().height() + 8, 320));
    // Not dismissible, one Accept button and no callback.
    return showDialog(place, QStringLiteral("error-dialog"), title, scroll, {QStringLiteral("Accept")}, false, {});
}

void snackbarMsg(QWidget* place, const QString& text) {
    SnackBar::show(place, text);
}

ModalOverlay* deleteProjectDialog(QWidget* place, ManagerBloc& manager, const ProjectSummary& summary,
                                  std::function<void()> onDeleted) {
    QLabel* text = bodyText(QStringLiteral("Delete this project?\n") + summary.type + QStringLiteral(": ") +
                            summary.title);
    text->setObjectName(QStringLiteral("delete-dialog-message"));
    // QPointer guards let the answer skip the bloc or the place if either is destroyed while the
    // dialog is open.
    QPointer<QWidget> where = place;
    QPointer<ManagerBloc> bloc = &manager;
    return showDialog(place, QStringLiteral("delete-project-dialog"), QStringLiteral("Delete project"), text,
                      {QStringLiteral("Cancel"), QStringLiteral("Accept")}, false,
                      [where, bloc, summary, onDeleted = std::move(onDeleted)](int button) {
                          // Only Accept, index 1, deletes; Cancel does nothing.
                          if (button != 1 || !bloc) return;
                          bloc->add(DeleteProject{summary});
                          snackbarMsg(where, QStringLiteral("Project deleted"));
                          // The timer's context is place, so onDeleted is dropped if place goes
                          // away before it fires.
                          if (where && onDeleted) QTimer::singleShot(kDeleteSettleMs, where.data(), onDeleted);
                      });
}

ModalOverlay* askForText(QWidget* place, const QString& objectName, const QString& title, const QString& label,
                         const QString& initial, const QString& accept,
                         std::function<void(std::optional<QString>)> done) {
    auto* field = new QLineEdit(initial);
    field->setObjectName(QStringLiteral("dialog-text-field"));
    field->setPlaceholderText(label);
    field->setMinimumWidth(320);
    QWidget* content = field;
    // With a label it is both the placeholder and a caption above the field; without one the field
    // stands alone.
    if (!label.isEmpty()) {
        content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        auto* caption = new QLabel(label, content);
        caption->setForegroundRole(QPalette::PlaceholderText);
        column->addWidget(caption);
        column->addWidget(field);
    }
    // The answer reads the field through a QPointer; if the field is gone, Accept also answers
    // nullopt.
    QPointer<QLineEdit> text = field;
    ModalOverlay* overlay = showDialog(place, objectName, title, content, {QStringLiteral("Cancel"), accept}, true,
                                       [text, done = std::move(done)](int button) {
                                           if (!done) return;
                                           if (button == 1 && text) {
                                               // Accept with the field alive returns its text, even
                                               // when empty; Cancel or dismissal returns nullopt.
                                               done(text->text());
                                           } else {
                                               done(std::nullopt);
                                           }
                                       });
    // Enter accepts, as the default button would in a window of its own.
    auto* acceptButton = overlay->card()->findChild<QPushButton*>(QStringLiteral("dialog-button-1"));
    // Enter clicks the accept button, which runs the same closing and answer path as a mouse
    // click.
    QObject::connect(field, &QLineEdit::returnPressed, acceptButton, &QPushButton::click);
    field->setFocus();
    // Focus and full selection let typing replace the initial text at once.
    field->selectAll();
    return overlay;
}

ModalOverlay* showModalWait(QWidget* place) {
    auto* card = new DialogCard;
    card->setObjectName(QStringLiteral("modal-wait"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(24, 24, 24, 24);
    column->addWidget(new CircularProgressIndicator(card), 0, Qt::AlignCenter);
    // A fixed 96 by 96 card leaves 48 pixels inside the margins, enough for the indicator's 40 by
    // 40 size hint.
    card->setFixedSize(96, 96);
    // No buttons and not dismissible, so neither a button nor a dismissal closes it; the returned
    // overlay is the handle for closing it.
    return new ModalOverlay(place, card, ModalOverlay::Placement::Centre, false);
}

} // namespace Dialogs
