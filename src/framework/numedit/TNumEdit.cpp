#include "TNumEdit.h"

#include "platform/database/DisplayFormat.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

namespace {

QChar decimalSeparator() {
    return norva::plantLocale().decimalPoint().at(0);
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Keys that edit or move natively: copy, cut, undo, selection and the like. Pasting goes through the
// typing rules instead.
bool isNativeShortcut(QKeyEvent* event) {
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
           event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Undo) ||
           event->matches(QKeySequence::Redo);
}

// Coming back from a message box, another window or a menu: not entering, nor leaving.
bool isInterruption(const QFocusEvent* event) {
    return event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
}

// While an edit left out of range takes the focus back, no other control is entered or left: their
// focus events are held back, so none of their handlers run (two ranged edits would otherwise hand
// the focus to each other for ever).
class FocusHold : public QObject {
public:
    static void hold(TNumEdit* edit) {
        static QPointer<FocusHold> instance;
        if (!instance)
            instance = new FocusHold(qApp);
        instance->m_edit = edit;
        qApp->installEventFilter(instance);
        QTimer::singleShot(0, instance, [hold = instance.data()] { hold->giveBack(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool focus = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
        return focus && watched != m_edit && watched->isWidgetType();
    }

private:
    using QObject::QObject;
    void giveBack() {
        if (m_edit) {
            m_edit->setFocus(Qt::OtherFocusReason);
            m_edit->selectAll();
        }
        qApp->removeEventFilter(this);
        m_edit = nullptr;
    }
    QPointer<TNumEdit> m_edit;
};

} // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetValue(0);
}

QString TNumEdit::fixedText(double value) const {
    QLocale locale = norva::plantLocale();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value == 0 ? 0.0 : value, 'f', m_decimals);
}

double TNumEdit::GetValue() const {
    const QString edited = text();
    // The design-time text of an untouched control is its name.
    if (!objectName().isEmpty() && edited == objectName())
        return 0;
    const QChar separator = decimalSeparator();
    QString kept = QStringLiteral("0");
    bool separatorSeen = false;
    for (const QChar c : edited) {
        if (isDigit(c)) {
            kept.append(c);
        } else if (c == separator && !separatorSeen) {
            kept.append(u'.');
            separatorSeen = true;
        }
    }
    double value = kept.toDouble();
    if (kept != u"0" && edited.startsWith(u'-'))
        value = -value;
    return value == 0 ? 0.0 : value;
}

void TNumEdit::SetValue(double value) {
    setText(fixedText(value));
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::SetDecimals(int decimals) {
    const double value = GetValue();
    m_decimals = qBound(0, decimals, 255);
    SetValue(value);
}

void TNumEdit::SetAlignment(Qt::Alignment alignment) {
    QLineEdit::setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    update();
}

void TNumEdit::SetShowSeparator(bool show) {
    m_showSeparator = show;
    update();
}

QString TNumEdit::PaintedText() const {
    if (!m_showSeparator)
        return fixedText(GetValue());
    const double value = GetValue();
    return norva::plantLocale().toString(value == 0 ? 0.0 : value, 'f', m_decimals);
}

bool TNumEdit::inRange(double value) const {
    return (m_minValue == 0 && m_maxValue == 0) || (m_minValue <= value && value <= m_maxValue);
}

bool TNumEdit::wholeTextSelected() const {
    return selectedText().size() == text().size();
}

void TNumEdit::refuse() {
    QApplication::beep();
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly() || isNativeShortcut(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // Pasted text is typed: each character passes the same rules as a key.
        for (const QChar c : QApplication::clipboard()->text())
            if (c.isPrint() && !handleCharacter(c))
                insert(QString(c));
        return;
    }
    QChar c;
    if (event->key() == Qt::Key_Backspace)
        c = u'\b';
    else if (!event->text().isEmpty() && event->text().at(0).isPrint())
        c = event->text().at(0);
    if (c.isNull() || !handleCharacter(c))
        QLineEdit::keyPressEvent(event);
}

bool TNumEdit::handleCharacter(QChar c) {
    const QChar separator = decimalSeparator();
    if (c == u',' || c == u'.')
        c = separator;
    if (!(isDigit(c) || c == u'-' || c == separator || c == u'\b')) {
        refuse();
        return true;
    }
    const double value = GetValue();
    // Nothing may be typed in front of the sign, and no separator without decimals.
    if ((value < 0 && cursorPosition() == 0 && !hasSelectedText() && c != u'-') ||
        (c == separator && m_decimals == 0)) {
        refuse();
        return true;
    }

    if (c == u'-') {
        if (wholeTextSelected()) {
            insert(QStringLiteral("-"));
            return true;
        }
        const int position = cursorPosition();
        if (value > 0) {
            setText(u'-' + text());
            setCursorPosition(position + 1);
        } else if (value < 0) {
            setText(text().mid(1));
            setCursorPosition(qMax(0, position - 1));
        }
        return true;
    }

    const qsizetype existing = text().indexOf(separator);
    if (c == separator) {
        if (wholeTextSelected()) {
            insert(QString(separator));
            return true;
        }
        if (existing >= 0) {
            setCursorPosition(int(existing) + 1);
            return true;
        }
        // The new separator may leave at most `Decimals` digits after it.
        const int position = hasSelectedText() ? selectionStart() : cursorPosition();
        setText(text().left(position + m_decimals));
        setCursorPosition(position);
        insert(QString(separator));
        return true;
    }

    // Decimals full: a digit typed inside them pushes the last one out; at the end it is refused.
    const int position = cursorPosition();
    if (isDigit(c) && existing >= 0 && position > existing && !hasSelectedText() &&
        text().size() - existing - 1 >= m_decimals) {
        if (position >= text().size()) {
            refuse();
            return true;
        }
        setText(text().chopped(1));
        setCursorPosition(position);
    }
    return false;
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    // Only a real entry rewrites the text and selects it; the operator's typing survives a message
    // box, another window or a menu.
    const bool entering = !isInterruption(event);
    if (entering)
        setText(fixedText(GetValue()));
    QLineEdit::focusInEvent(event);
    if (entering)
        selectAll();
    m_selectOnClick = entering && event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // A click that brought the focus selects everything, as entering by keyboard does.
    if (m_selectOnClick)
        selectAll();
    m_selectOnClick = false;
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A pop-up menu or another window taking over is not leaving the control.
    if (isInterruption(event)) {
        update();
        return;
    }
    if (inRange(GetValue())) {
        update();
        Q_EMIT exited();
        return;
    }
    if (OnOutOfRange)
        OnOutOfRange(this);
    else
        refuse();
    // The focus is already on its way to the next control: hold that control's events back and take
    // the focus again once the move is complete.
    FocusHold::hold(this);
}

void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    area = area.marginsRemoved(textMargins());
    area.adjust(hasFrame() ? 1 : 2, 0, -1, 0);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(area, int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, PaintedText());
}
