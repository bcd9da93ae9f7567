#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// What the simulated printer is going through, as its host status (~HS) tells it.
enum class PrinterFault { None, PaperOut, RibbonOut, HeadOpen, Paused, BufferFull, NoAnswer, Slow };

// The fault modes by their command-line names: ok, paper-out, ribbon-out, head-open, paused,
// buffer-full, no-answer, slow.
QStringList faultNames();
std::optional<PrinterFault> faultByName(const QString& name);
QString faultName(PrinterFault fault);

// The three strings a printer answers ~HS with: STX, fields, ETX, CR LF each. "slow" and
// "no-answer" printers are otherwise fine.
QByteArray hostStatus(PrinterFault fault);

// Removes every "~HS" from `received` and returns how many there were: a request the printer
// answers, not a part of any job.
int takeStatusRequests(QByteArray& received);
