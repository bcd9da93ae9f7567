#pragma once

#include <QList>
#include <QString>

namespace zpl {

// One command of a label program: its prefix ('^' format command, '~' control command), its code of
// two characters in upper case ("FO", "XA"; for fonts "A" and the font's name, "A0") and the text up to
// the next command.
struct Command {
    QChar prefix;
    QString code;
    QString parameters;

    // The command as it was written, for the list of what a renderer did not draw.
    QString text() const { return prefix + code + parameters; }
    // The parameters split at commas; a missing one is empty.
    QString parameter(int index) const;
};

// The commands of `program` in order. Field data (^FD) runs to the next command; line ends between
// commands are not part of a command, nor is anything before the first one.
QList<Command> parseCommands(const QString& program);

} // namespace zpl
