/*
 * Stacks an editor above a hidden, word-wrapped message label and runs the subclass's check() when
 * asked. validate() stores the message, shows or hides the label, and tells the subclass through
 * showError to mark its editor. Each field kind only has to supply the editor, check and
 * showError.
 */
#include "widgets/form_field.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kMessageFontSize = 12;
constexpr int kMessageIndent = 10;

} // namespace

FormField::FormField(QWidget* parent) : QWidget(parent), m_messageLine(new QLabel(this)) {
    m_messageLine->setObjectName(QStringLiteral("field-message"));
    // BrightText carries the theme's error colour.
    m_messageLine->setForegroundRole(QPalette::BrightText);
    m_messageLine->setWordWrap(true);
    m_messageLine->setContentsMargins(kMessageIndent, 2, 0, 0);
    QFont font = m_messageLine->font();
    font.setPixelSize(kMessageFontSize);
    m_messageLine->setFont(font);
    m_messageLine->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_messageLine);
}

void FormField::setEditor(QWidget* editor) {
    // The layout is the QVBoxLayout built in the constructor. Index 0 puts the editor above the
    // message label.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, editor);
}

bool FormField::validate() {
    m_message = check();
    m_messageLine->setText(m_message.value_or(QString()));
    m_messageLine->setVisible(m_message.has_value());
    showError(m_message.has_value());
    return !m_message;
}
