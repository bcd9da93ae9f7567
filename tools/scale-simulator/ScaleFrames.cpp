/*
 * Turns a weight into the bytes of one scale frame and, on request, spoils the weight inside it.
 * faultyFrame() first builds a normal stable frame through scaleFrame() and then overwrites the
 * part that weightField() points to. The offsets there must therefore follow every change of
 * layout in scaleFrame(). The two name lookups translate option text into the enums that select
 * the layout and the fault.
 */
#include "ScaleFrames.h"

#include <cmath>

bool frameFormatFromName(const QString& name, FrameFormat& format) {
    static const std::pair<const char*, FrameFormat> names[] = {
        {"fixed", FrameFormat::Fixed},       {"toledo", FrameFormat::Toledo},
        {"lider", FrameFormat::Lider},       {"digitron", FrameFormat::Digitron},
        {"sequence", FrameFormat::Sequence}, {"bracket", FrameFormat::Bracket},
    };
    for (const auto& [text, value] : names) {
        // Case is ignored, and the output is written only on a match, so an unknown name leaves
        // the caller's value as it was.
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) {
            format = value;
            return true;
        }
    }
    return false;
}

bool scaleFaultFromName(const QString& name, ScaleFault& fault) {
    static const std::pair<const char*, ScaleFault> names[] = {
        {"none", ScaleFault::None},
        {"jump-to-zero", ScaleFault::JumpToZero},
        {"overload", ScaleFault::Overload},
        {"corrupt", ScaleFault::Corrupt},
        {"unstable-answer", ScaleFault::UnstableAnswer},
        {"half-open", ScaleFault::HalfOpen},
        {"huge", ScaleFault::Huge},
    };
    for (const auto& [text, value] : names) {
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) {
            fault = value;
            return true;
        }
    }
    return false;
}

namespace {

// The weight in units of the last implied decimal, as `width` digits (negative weights show as 0).
QByteArray digits(double weight, int decimals, int width) {
    // Rounding matters because 12.345 * 1000 may fall just under 12345 in binary; with 3 decimals
    // and width 6 the result is "012345".
    const long long units = std::llround(std::max(0.0, weight) * std::pow(10.0, decimals));
    // The last argument cuts longer numbers to their first digits, so the field never widens:
    // 1234567 becomes "123456".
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
        // The literal is split because "\x020" would be read as one hex escape. The last six zeros
        // are a tare of 0.
        return QByteArray("\x02"
                          "0") +
               status + '0' + digits(weight, s.decimals, 6) + "000000\r";
    case FrameFormat::Lider:
        // 12.345 is padded to "012.345"; the point takes one of the 7 places.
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

namespace {

// Where the weight stands in a frame of the grammar: its first byte and its length.
std::pair<qsizetype, qsizetype> weightField(const FrameSettings& s, const QByteArray& frame) {
    // Offsets count from 0, so Toledo's weight, the fifth byte, is at 4. Bracket's start of 1
    // holds only for stable frames, which have no "U"; "[12.345]" gives length 6.
    switch (s.format) {
    case FrameFormat::Fixed:
        return {2, 6};
    case FrameFormat::Toledo:
        return {4, 6};
    case FrameFormat::Lider:
        return {1, 7};
    case FrameFormat::Digitron:
        return {1, 6};
    case FrameFormat::Sequence:
        return {5, 6};
    case FrameFormat::Bracket:
        return {1, frame.indexOf(']') - 1};
    }
    return {0, 0};
}

} // namespace

QByteArray faultyFrame(const FrameSettings& settings, ScaleFault fault, double weight, int sequence) {
    QByteArray frame = scaleFrame(settings, weight, true, sequence);
    const auto [start, length] = weightField(settings, frame);
    switch (fault) {
    case ScaleFault::Overload:
        // Fitted to the field so that the bytes after it stay in place: 7 places give "--OL---", 5
        // give "--OL-".
        frame.replace(start, length, QByteArray("--OL--").leftJustified(length, '-', true));
        break;
    case ScaleFault::Corrupt:
        // Hits the middle byte: "012345" becomes "012?45", and Lider's "012.345" loses its point.
        frame[start + length / 2] = '?';
        break;
    // A 1 with 308 zeros is 1e308, still within the range of a double.
    case ScaleFault::Huge:
        // Grammars whose weight has no fixed width carry the number whole; the others fill the field.
        frame.replace(start, length,
                      settings.format == FrameFormat::Bracket || settings.format == FrameFormat::Lider
                          ? '1' + QByteArray(308, '0')
                          : QByteArray(length, '9'));
        break;
    default:
        break;
    }
    return frame;
}
