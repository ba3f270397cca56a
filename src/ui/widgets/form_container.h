#pragma once

#include <QWidget>

class FormField;

// Holds the fields of one form. Every field placed inside it, at any depth, belongs to it;
// validation runs only when the form's owner asks, never while the user types.
class FormContainer : public QWidget {
    Q_OBJECT
public:
    explicit FormContainer(QWidget* parent = nullptr);

    // Validates every field shown in the form (fields hidden within it are not part of the
    // form on screen) and shows each message under its field; true when all passed.
    bool validate();

    QList<FormField*> fields() const;
};
