#pragma once

#include <QByteArray>
#include <QString>

namespace norva {

// A pseudo-terminal pair standing for a serial line: a program opens `devicePath()` as its serial
// port, and the owner of this object plays the device on the other end. The slave side is kept open
// in raw mode (no echo, no line editing) so that the line stays usable between openings.
class PseudoTerminal {
public:
    PseudoTerminal(); // throws std::runtime_error
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const QString& devicePath() const { return m_path; }
    int masterFd() const { return m_master; }
    bool isOpen() const { return m_master >= 0; }

    // Writes everything (waiting while the line is full); false when the line is gone.
    bool write(const QByteArray& data);
    // What the program sent, waiting up to `waitMs` for the first byte.
    QByteArray read(int waitMs);
    // Closes both sides: the device disappears from under whoever has it open.
    void close();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
};

} // namespace norva
