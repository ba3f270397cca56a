#pragma once

#include <QWidget>

#include <optional>

class QLabel;

// A field of a form: an editor with a line under it for the validation message. The message
// is set only by validate() and stays, through redraws, until the next validate().
class FormField : public QWidget {
    Q_OBJECT
public:
    // Runs the field's validator on what the field holds now and shows its message;
    // true when there is none.
    bool validate();
    std::optional<QString> message() const { return m_message; }

protected:
    explicit FormField(QWidget* parent);
    // Places the editor above the message line; called once by the field kind.
    void setEditor(QWidget* editor);

    virtual std::optional<QString> check() const = 0;
    virtual void showError(bool error) = 0;

private:
    QLabel* m_messageLine;
    std::optional<QString> m_message;
};
