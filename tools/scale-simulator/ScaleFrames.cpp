#include "ScaleFrames.h"

#include <cmath>

bool frameFormatFromName(const QString& name, FrameFormat& format) {
    static const std::pair<const char*, FrameFormat> names[] = {
        {"fixed", FrameFormat::Fixed},       {"toledo", FrameFormat::Toledo},
        {"lider", FrameFormat::Lider},       {"digitron", FrameFormat::Digitron},
        {"sequence", FrameFormat::Sequence}, {"bracket", FrameFormat::Bracket},
    };
    for (const auto& [text, value] : names) {
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) {
            format = value;
            return true;
        }
    }
    return false;
}

namespace {

// The weight in units of the last implied decimal, as `width` digits (negative weights show as 0).
QByteArray digits(double weight, int decimals, int width) {
    const long long units = std::llround(std::max(0.0, weight) * std::pow(10.0, decimals));
    return QByteArray::number(units).rightJustified(width, '0', true);
}

QByteArray decimal(double weight, int decimals) {
    return QByteArray::number(weight, 'f', decimals);
}

} // namespace

QByteArray scaleFrame(const FrameSettings& s, double weight, bool stable, int sequence) {
    const char status = stable ? s.stableChar : s.unstableChar;
    switch (s.format) {
    case FrameFormat::Fixed:
        return '\x02' + QByteArray(1, status) + digits(weight, s.decimals, 6) + '\r';
    case FrameFormat::Toledo:
        return QByteArray("\x02"
                          "0") +
               status + '0' + digits(weight, s.decimals, 6) + "000000\r";
    case FrameFormat::Lider:
        return '\x02' + decimal(weight, s.decimals).rightJustified(7, '0') + status + '\r';
    case FrameFormat::Digitron:
        return '\x02' + digits(weight, s.decimals, 6) + status + '\r';
    case FrameFormat::Sequence:
        return QByteArray::number(sequence).rightJustified(4, '0') + ' ' + digits(weight, s.decimals, 6) +
               "\r\n";
    case FrameFormat::Bracket:
        return '[' + QByteArray(stable ? "" : "U") + decimal(weight, s.decimals) + "]\r\n";
    }
    return {};
}
