#pragma once

#include "platform/database/Dataset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <functional>

namespace norva {

// Ties one control to one field of a dataset: the control shows the current row's value, typing
// puts the dataset into edit state, and the typed value reaches the field when the control is left
// or when the dataset is about to post. The control's exit handler (`onExit`) runs after that, when
// the focus leaves the control inside its window; `takeOnExit` lets a save step run it itself.
class FieldLink : public QObject {
    Q_OBJECT
public:
    FieldLink(QWidget* control, std::function<void()> read, std::function<QVariant()> write);

    void bind(Dataset* dataset, const QString& field);
    Dataset* dataset() const { return m_dataset; }
    const QString& field() const { return m_field; }
    QVariant fieldValue() const; // null when unbound or closed

    // The user changed the control: the dataset goes into edit state (a new row on an empty one).
    void modified();
    // Hands a changed control's value to its field.
    void updateRecord();
    void refresh();

    std::function<void()> onExit;
    std::function<void()> takeOnExit() { return std::exchange(onExit, nullptr); }

    // The link of a data-bound control, or nullptr.
    static FieldLink* of(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_control;
    QPointer<Dataset> m_dataset;
    QString m_field;
    std::function<void()> m_read;
    std::function<QVariant()> m_write;
    bool m_dirty = false;
    bool m_busy = false;
};

// Text of a value as an edit shows it while typing: numbers without thousands separators.
QString editTextOf(const QVariant& value);
// Typed text read as a value of `type`; empty text is null.
QVariant valueFromText(const QString& text, QMetaType type);

class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);
    FieldLink& link() { return *m_link; }

private:
    FieldLink* m_link;
};

class DBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);
    FieldLink& link() { return *m_link; }

private:
    FieldLink* m_link;
};

// A date edit that can be empty: the empty date shows blank.
class DBDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);
    FieldLink& link() { return *m_link; }
    QDate dateOrNull() const;
    void setDateOrNull(const QDate& date);

protected:
    // A date typed into an empty field, digit by digit, with or without its slashes.
    void keyPressEvent(QKeyEvent* event) override;
    // An empty field's calendar opens at today.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FieldLink* m_link;
    bool m_secaoCompleta = false; // the last digit filled a section and moved on to the next
};

// Checked stores `checkedValue`, unchecked `uncheckedValue` (1 and 0 unless told).
class DBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    FieldLink& link() { return *m_link; }
    QVariant checkedValue = 1.0;
    QVariant uncheckedValue = 0.0;

private:
    FieldLink* m_link;
};

// A pick list from a lookup dataset (`listField` shown, `keyField` stored into the bound field, when
// bound). Choosing an entry makes it the lookup dataset's current row.
class DBLookupCombo : public QComboBox {
    Q_OBJECT
public:
    explicit DBLookupCombo(QWidget* parent = nullptr);
    FieldLink& link() { return *m_link; }
    void setLookup(Dataset* list, const QString& keyField, const QString& listField);
    QVariant keyValue() const; // of the chosen entry; null when none
    void setKeyValue(const QVariant& key);

private:
    void reload();

    FieldLink* m_link;
    QPointer<Dataset> m_list;
    QString m_keyField;
    QString m_listField;
};

} // namespace norva
