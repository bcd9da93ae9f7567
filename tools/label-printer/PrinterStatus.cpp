#include "PrinterStatus.h"

namespace {

struct FaultName {
    PrinterFault fault;
    const char* name;
};
constexpr FaultName kFaults[] = {
    {PrinterFault::None, "ok"},
    {PrinterFault::PaperOut, "paper-out"},
    {PrinterFault::RibbonOut, "ribbon-out"},
    {PrinterFault::HeadOpen, "head-open"},
    {PrinterFault::Paused, "paused"},
    {PrinterFault::BufferFull, "buffer-full"},
    {PrinterFault::NoAnswer, "no-answer"},
    {PrinterFault::Slow, "slow"},
};

char flag(bool set) {
    return set ? '1' : '0';
}

} // namespace

QStringList faultNames() {
    QStringList names;
    for (const FaultName& f : kFaults)
        names.append(QString::fromLatin1(f.name));
    return names;
}

std::optional<PrinterFault> faultByName(const QString& name) {
    for (const FaultName& f : kFaults)
        if (name.trimmed() == QLatin1StringView(f.name))
            return f.fault;
    return std::nullopt;
}

QString faultName(PrinterFault fault) {
    for (const FaultName& f : kFaults)
        if (f.fault == fault)
            return QString::fromLatin1(f.name);
    return {};
}

QByteArray hostStatus(PrinterFault fault) {
    // String 1: communication settings, paper out, pause, label length, formats in the buffer,
    // buffer full, diagnostic mode, partial format, unused, corrupt RAM, under and over temperature.
    QByteArray first = "030,";
    first += flag(fault == PrinterFault::PaperOut);
    first += ',';
    first += flag(fault == PrinterFault::Paused);
    first += ",1245,";
    first += fault == PrinterFault::BufferFull ? "099," : "000,";
    first += flag(fault == PrinterFault::BufferFull);
    first += ",0,0,000,0,0,0";
    // String 2: function settings, unused, head up, ribbon out, thermal transfer, print mode, print
    // width mode, label waiting, labels remaining, format while printing, graphics stored.
    QByteArray second = "001,0,";
    second += flag(fault == PrinterFault::HeadOpen);
    second += ',';
    second += flag(fault == PrinterFault::RibbonOut);
    second += ",1,0,6,0,00000000,1,003";
    // String 3: password, static RAM installed.
    const QByteArray third = "1234,0";
    QByteArray answer;
    for (const QByteArray& s : {first, second, third})
        answer += '\x02' + s + "\x03\r\n";
    return answer;
}

int takeStatusRequests(QByteArray& received) {
    const int count = int(received.count("~HS"));
    received.replace("~HS", QByteArray());
    return count;
}
