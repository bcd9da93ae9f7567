/*
 * Cuts a label program into commands in one pass, each running from its prefix to the next '^' or
 * '~'.
 */
#include "ZplCommands.h"

namespace zpl {

namespace {

bool isPrefix(QChar c) {
    return c == u'^' || c == u'~';
}

// Printers drop the line ends that separate commands; inside field data they are data.
QString withoutLineEnds(QString text) {
    return text.remove(u'\r').remove(u'\n');
}

} // namespace

QString Command::parameter(int index) const {
    return parameters.section(u',', index, index);
}

QList<Command> parseCommands(const QString& program) {
    QList<Command> commands;
    // Starts at whichever prefix comes first: in "ab~XY^FO" that is the '~' at 2, and "ab" is
    // skipped.
    qsizetype i = program.indexOf(u'^');
    const qsizetype tilde = program.indexOf(u'~');
    if (i < 0 || (tilde >= 0 && tilde < i))
        i = tilde;
    if (i < 0)
        return commands;
    while (i < program.size()) {
        Command command;
        command.prefix = program.at(i);
        command.code = program.mid(i + 1, 2).toUpper();
        // Moves past the prefix even when the program ends there and the code is empty, so the
        // loop always advances. "^fo10,20" gives code "FO" and parameters "10,20".
        qsizetype next = i + 1 + command.code.size();
        while (next < program.size() && !isPrefix(program.at(next)))
            ++next;
        command.parameters =
            withoutLineEnds(program.mid(i + 1 + command.code.size(), next - i - 1 - command.code.size()));
        commands.append(command);
        i = next;
    }
    return commands;
}

} // namespace zpl
