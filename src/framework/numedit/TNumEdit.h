#pragma once

#include <QLineEdit>
#include <functional>

// The edit box for numbers (weights, quantities, codes). It keeps a value with a fixed number of
// decimals, takes only keys that can form a number, toggles the sign with "-", handles the decimal
// separator like a cash register, checks an optional range on leaving, and, without the focus, paints
// the value right-aligned with thousands separators. Separators are those of the workstation
// (norva::plantLocale).
class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ GetValue WRITE SetValue)
    Q_PROPERTY(int Decimals READ Decimals WRITE SetDecimals)
    Q_PROPERTY(Qt::Alignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool ShowSeparator READ ShowSeparator WRITE SetShowSeparator)
    Q_PROPERTY(double MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE SetMaxValue)

public:
    explicit TNumEdit(QWidget* parent = nullptr);

    double GetValue() const;
    void SetValue(double value);

    int Decimals() const { return m_decimals; }
    void SetDecimals(int decimals);
    Qt::Alignment Alignment() const { return alignment(); }
    void SetAlignment(Qt::Alignment alignment);
    bool ShowSeparator() const { return m_showSeparator; }
    void SetShowSeparator(bool show);
    // Both 0: no range.
    double MinValue() const { return m_minValue; }
    void SetMinValue(double value) { m_minValue = value; }
    double MaxValue() const { return m_maxValue; }
    void SetMaxValue(double value) { m_maxValue = value; }

    // Runs instead of the beep when the value is out of range on leaving.
    std::function<void(TNumEdit*)> OnOutOfRange;

    // The text painted while the control does not have the focus.
    QString PaintedText() const;

Q_SIGNALS:
    // The user left the control with a value in range (the screen's exit handler).
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString fixedText(double value) const;
    bool inRange(double value) const;
    // Applies the typing rules to one character; true when the character was handled here.
    bool handleCharacter(QChar c);
    bool wholeTextSelected() const;
    void refuse();

    int m_decimals = 2;
    bool m_showSeparator = true;
    double m_minValue = 0;
    double m_maxValue = 0;
    bool m_selectOnClick = false;
};
