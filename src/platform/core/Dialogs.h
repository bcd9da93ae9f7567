#pragma once

#include <QFlags>
#include <QList>
#include <QQueue>
#include <QString>

namespace norva {

// Every message box and input box of the system goes through this service, so that tests can
// read exactly what an operator would have seen and answer it.
class Dialogs {
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum Button {
        NoButton = 0,
        Ok = 0x1,
        Cancel = 0x2,
        Yes = 0x4,
        No = 0x8,
        Abort = 0x10,
        Retry = 0x20,
        Ignore = 0x40,
        YesToAll = 0x80,
        NoToAll = 0x100,
    };
    Q_DECLARE_FLAGS(Buttons, Button)

    virtual ~Dialogs() = default;

    // Shows `text` and returns the button pressed (Cancel, or No when there is no Cancel, for Esc).
    virtual Button messageBox(const QString& text, const QString& caption, Icon icon, Buttons buttons,
                              Button defaultButton = NoButton) = 0;
    // Asks for one line of text; false when cancelled.
    virtual bool inputBox(const QString& caption, const QString& prompt, QString& value) = 0;

    // The standard boxes. Captions follow the workstation's language.
    void warning(const QString& text);
    void error(const QString& text);
    void information(const QString& text);
    Button question(const QString& text, Buttons buttons = Buttons(Yes) | No,
                    Button defaultButton = NoButton);

    // Whether the system's own waiting windows (the error form, the standard message) are shown to
    // an operator. A service that nobody answers on screen records their text as a message box.
    virtual bool presentsWindows() const { return true; }

    // The installed service, else the program's standard one, else messages on standard error.
    static Dialogs& instance();
    // The program's way of showing boxes (windows, for the plug-in); takes no ownership.
    static void setStandard(Dialogs* dialogs);
    // Replaces the standard service for a while (tests install a scripted one); takes no ownership.
    static void setInstance(Dialogs* dialogs);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Dialogs::Buttons)

// What a scripted dialog showed.
struct ShownDialog {
    QString text;
    QString caption;
    Dialogs::Icon icon;
    Dialogs::Buttons buttons;
};

// Records each text and answers from a queue; with the queue empty it answers the default button,
// else Ok, else the first button offered.
class ScriptedDialogs : public Dialogs {
public:
    Button messageBox(const QString& text, const QString& caption, Icon icon, Buttons buttons,
                      Button defaultButton = NoButton) override;
    bool inputBox(const QString& caption, const QString& prompt, QString& value) override;

    QList<ShownDialog> shown;
    QQueue<Button> answers;
    QQueue<QString> inputs; // an empty queue cancels the input box

    bool presentsWindows() const override { return false; }

    QStringList texts() const;
    void clear() { shown.clear(); }
};

// A program without windows: every box is printed on standard error and answered with its default
// button; input boxes are cancelled.
class ConsoleDialogs : public Dialogs {
public:
    Button messageBox(const QString& text, const QString& caption, Icon icon, Buttons buttons,
                      Button defaultButton = NoButton) override;
    bool inputBox(const QString& caption, const QString& prompt, QString& value) override;
    bool presentsWindows() const override { return false; }
};

// Installs a scripted service for the lifetime of the object.
class ScopedScriptedDialogs : public ScriptedDialogs {
public:
    ScopedScriptedDialogs() { Dialogs::setInstance(this); }
    ~ScopedScriptedDialogs() override { Dialogs::setInstance(nullptr); }
};

} // namespace norva
