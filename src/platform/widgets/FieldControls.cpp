/*
 * Ties edit controls to one field of a dataset's current record. FieldLink does the common work
 * through two functions its control supplies, one that shows the field value and one that returns
 * what was entered. A dataset signal leads to refresh(); a user's change leads to modified(),
 * which asks the dataset for edit mode, and updateRecord() stores the value when the control loses
 * focus or the dataset asks. m_dirty marks an entry not yet stored, and m_busy keeps these steps
 * from triggering each other. Check boxes and lookup combos store at once.
 */
#include "FieldControls.h"

#include "platform/core/EventGuard.h"
#include "platform/database/DisplayFormat.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <utility>

namespace norva {
namespace {
// The blank date of a date edit that holds no date.
const QDate kNoDate(1752, 9, 14);
} // namespace

QString editTextOf(const QVariant& value) {
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double) {
        // Fifteen significant digits hide binary rounding, so a stored 0.1 + 0.2 is edited as 0.3
        // and not as 0.30000000000000004.
        QString text = QString::number(value.toDouble(), 'g', 15);
        return text.replace(u'.', plantLocale().decimalPoint());
    }
    return displayTextOf(value);
}

// Blank input becomes a null of the field's type, except that a text field keeps spaces typed into
// it and is null just when nothing is there. Numbers and dates that do not parse throw
// std::invalid_argument, which leaves the entry pending in updateRecord().
QVariant valueFromText(const QString& text, QMetaType type) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() && type.id() != QMetaType::QString)
        return QVariant(type);
    switch (type.id()) {
    case QMetaType::Double: {
        bool ok = false;
        const double d = plantLocale().toDouble(trimmed, &ok);
        if (!ok)
            throw std::invalid_argument(
                QStringLiteral("'%1' is not a valid floating point value").arg(trimmed).toStdString());
        return d;
    }
    case QMetaType::QDate:
    case QMetaType::QDateTime: {
        const QDate date = QDate::fromString(trimmed, QStringLiteral("dd/MM/yyyy"));
        if (!date.isValid())
            throw std::invalid_argument(
                QStringLiteral("'%1' is not a valid date").arg(trimmed).toStdString());
        return type.id() == QMetaType::QDate ? QVariant(date) : QVariant(QDateTime(date, QTime(0, 0)));
    }
    default:
        return text.isEmpty() ? QVariant(type) : QVariant(text);
    }
}

// The link is a child of the control, so it is deleted with it, and the object name lets of() find
// it.
FieldLink::FieldLink(QWidget* control, std::function<void()> read, std::function<QVariant()> write)
    : QObject(control), m_control(control), m_read(std::move(read)), m_write(std::move(write)) {
    setObjectName(QStringLiteral("fieldLink"));
    control->installEventFilter(this);
}

FieldLink* FieldLink::of(QWidget* control) {
    return control ? control->findChild<FieldLink*>(QStringLiteral("fieldLink"), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

void FieldLink::bind(Dataset* dataset, const QString& field) {
    // Without this, a link bound again would still refresh on the old dataset's signals.
    if (m_dataset)
        disconnect(m_dataset, nullptr, this, nullptr);
    m_dataset = dataset;
    m_field = field;
    if (dataset) {
        connect(dataset, &Dataset::reset, this, &FieldLink::refresh);
        connect(dataset, &Dataset::currentChanged, this, &FieldLink::refresh);
        connect(dataset, &Dataset::stateChanged, this, &FieldLink::refresh);
        // The control shows the current row; refreshing for a change in another one would discard
        // an unfinished entry.
        connect(dataset, &Dataset::rowChanged, this, [this](int row) {
            if (row == m_dataset->recNo())
                refresh();
        });
        connect(dataset, &Dataset::updateRecord, this, &FieldLink::updateRecord);
    }
    refresh();
}

QVariant FieldLink::fieldValue() const {
    if (!m_dataset || !m_dataset->isOpen() || !m_dataset->hasField(m_field))
        return {};
    return m_dataset->value(m_field);
}

// Drops an entry not yet stored and shows the field again. Filling the control may fire its change
// signal, and m_busy makes modified() ignore that.
void FieldLink::refresh() {
    if (m_busy)
        return;
    m_busy = true;
    m_dirty = false;
    m_read();
    m_busy = false;
}

void FieldLink::modified() {
    if (m_busy || !m_dataset || !m_dataset->isOpen())
        return;
    // If edit() changes the dataset's state, the refresh that follows would overwrite what was
    // just typed; m_busy holds it off.
    m_busy = true;
    norva::guarded([this] { m_dataset->edit(); });
    m_busy = false;
    m_dirty = true;
}

void FieldLink::updateRecord() {
    if (!m_dirty || m_busy || !m_dataset || !m_dataset->isEditing())
        return;
    m_busy = true;
    try {
        m_dataset->setValue(m_field, m_write());
    } catch (...) {
        // The flag must be released before the exception goes on, or the link would ignore later
        // changes; m_dirty stays set, so the entry can be stored on another try.
        m_busy = false;
        throw;
    }
    m_dirty = false;
    m_busy = false;
}

bool FieldLink::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_control && event->type() == QEvent::FocusOut) {
        // Leaving the window (a message box, another program) is not leaving the control.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            norva::guarded([this] {
                // onExit runs after the value is stored, and not at all if storing throws.
                updateRecord();
                if (onExit)
                    onExit();
            });
        }
    }
    return false;
}

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent) {
    m_link = new FieldLink(
        this, [this] { setText(editTextOf(m_link->fieldValue())); },
        [this] { return valueFromText(text(), m_link->dataset()->fieldType(m_link->field())); });
    // textEdited comes from typing, not from setText(), so a refresh does not count as a change.
    connect(this, &QLineEdit::textEdited, m_link, &FieldLink::modified);
}

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent) {
    m_link = new FieldLink(
        this, [this] { setPlainText(m_link->fieldValue().toString()); },
        [this] { return toPlainText().isEmpty() ? QVariant() : QVariant(toPlainText()); });
    // textChanged also fires for setPlainText(), so here m_busy is what separates a refresh from
    // typing.
    connect(this, &QPlainTextEdit::textChanged, m_link, &FieldLink::modified);
}

DBDateEdit::DBDateEdit(QWidget* parent) : QDateEdit(parent) {
    setLocale(plantLocale()); // month and day names of the calendar as the plant reads them
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    // The special text shows when the date equals the minimum, so kNoDate has to be both the
    // minimum and the empty value for the control to look blank.
    setMinimumDate(kNoDate);
    setSpecialValueText(QStringLiteral(" "));
    setDate(kNoDate);
    m_link = new FieldLink(
        this, [this] { setDateOrNull(m_link->fieldValue().toDate()); },
        [this]() -> QVariant {
            const QDate d = dateOrNull();
            // An empty date is returned as a null of the field's own type, and a date-time field
            // gets midnight as its time.
            if (m_link->dataset()->fieldType(m_link->field()).id() == QMetaType::QDateTime)
                return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0)))
                                   : QVariant(QMetaType(QMetaType::QDateTime));
            return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
        });
    connect(this, &QDateEdit::dateChanged, m_link, &FieldLink::modified);
    calendarWidget()->installEventFilter(this);
}

void DBDateEdit::keyPressEvent(QKeyEvent* event) {
    const bool digito = !event->text().isEmpty() && event->text().front().isDigit();
    // Parked at the empty date the sections hold no digits to type over, and what is typed lands
    // in the wrong places. Typing starts instead from the first of January of this year, a day that
    // takes any day typed, with the day selected: each section then fills and hands over to the next.
    if (digito && !dateOrNull().isValid()) {
        setDate(QDate(QDate::currentDate().year(), 1, 1));
        setSelectedSection(QDateTimeEdit::DaySection);
    }
    // A full section already handed over to the next: the slash typed after it is that same step.
    if (event->text() == QStringLiteral("/") && std::exchange(m_secaoCompleta, false)) {
        event->accept();
        return;
    }
    const QDateTimeEdit::Section antes = currentSection();
    QDateEdit::keyPressEvent(event);
    // Set when a digit moved on to another section: typing 25 as the day selects the month, and a
    // slash typed next is swallowed once. A key that does not hand over clears it.
    m_secaoCompleta = digito && currentSection() != antes;
}

bool DBDateEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == calendarWidget() && event->type() == QEvent::Show && !dateOrNull().isValid()) {
        // Without this the calendar would open at kNoDate, in September 1752.
        const QDate hoje = QDate::currentDate();
        calendarWidget()->setCurrentPage(hoje.year(), hoje.month());
    }
    return QDateEdit::eventFilter(watched, event);
}

QDate DBDateEdit::dateOrNull() const {
    return date() == kNoDate ? QDate() : date();
}

void DBDateEdit::setDateOrNull(const QDate& d) {
    setDate(d.isValid() ? d : kNoDate);
}

DBCheckBox::DBCheckBox(QWidget* parent) : QCheckBox(parent) {
    m_link = new FieldLink(
        this,
        [this] {
            const QVariant v = m_link->fieldValue();
            // Null, like a value other than checkedValue, shows as unchecked.
            setChecked(!v.isNull() && v == checkedValue);
        },
        [this] { return isChecked() ? checkedValue : uncheckedValue; });
    // A click is a complete change: it reaches the field at once.
    connect(this, &QCheckBox::clicked, this, [this] {
        // setChecked() does not fire clicked, so a refresh writes nothing back to the field.
        m_link->modified();
        norva::guarded([this] { m_link->updateRecord(); });
    });
}

DBLookupCombo::DBLookupCombo(QWidget* parent) : QComboBox(parent) {
    m_link = new FieldLink(
        this, [this] { setKeyValue(m_link->fieldValue()); }, [this] { return keyValue(); });
    connect(this, &QComboBox::activated, this, [this](int index) {
        // reload() adds the items in row order, so the item index is also the row in the list.
        if (m_list && index >= 0)
            norva::guarded([&] { m_list->moveTo(index); });
        m_link->modified();
        norva::guarded([this] { m_link->updateRecord(); });
    });
}

void DBLookupCombo::setLookup(Dataset* list, const QString& keyField, const QString& listField) {
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    m_keyField = keyField;
    m_listField = listField;
    connect(list, &Dataset::reset, this, &DBLookupCombo::reload);
    reload();
}

void DBLookupCombo::reload() {
    const QSignalBlocker block(this);
    clear();
    if (!m_list || !m_list->isOpen())
        return;
    const int key = m_list->fieldIndex(m_keyField);
    const int shown = m_list->fieldIndex(m_listField);
    for (int row = 0; row < m_list->recordCount(); ++row)
        addItem(m_list->displayText(row, shown), m_list->valueAt(row, key));
    // The list's current row is selected first; a bound field then replaces it with its own key.
    setCurrentIndex(m_list->recNo());
    if (m_link->dataset())
        m_link->refresh();
}

QVariant DBLookupCombo::keyValue() const {
    return currentIndex() < 0 ? QVariant() : currentData();
}

void DBLookupCombo::setKeyValue(const QVariant& key) {
    // With duplicate keys the last match is selected; a null or unknown key gives index -1, which
    // leaves the combo without a selection.
    const QSignalBlocker block(this);
    int found = -1;
    for (int i = 0; i < count() && !key.isNull(); ++i)
        if (itemData(i) == key)
            found = i;
    setCurrentIndex(found);
}

} // namespace norva
