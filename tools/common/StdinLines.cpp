/*
 * Turns text typed on standard input into onLine calls, one line per notifier activation, and
 * disables the notifier at the end because an ended input stays readable and would keep firing.
 */
#include "StdinLines.h"

#include <cstdio>
#include <unistd.h>

StdinLines::StdinLines(std::function<void(const QString& line)> onLine, QObject* parent)
    : QObject(parent), m_notifier(STDIN_FILENO, QSocketNotifier::Read), m_lines(stdin) {
    connect(&m_notifier, &QSocketNotifier::activated, this, [this, onLine = std::move(onLine)] {
        const QString line = m_lines.readLine();
        if (line.isNull()) {
            m_notifier.setEnabled(false);
            return;
        }
        onLine(line);
    });
}
