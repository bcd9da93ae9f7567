#pragma once

#include <QByteArray>
#include <QString>

// The frames a simulated scale sends, one grammar per form:
//   fixed     STX, status, weight as 6 digits with implied decimals, CR   ("\x02E012345\r", the demo)
//   toledo    STX, "0", status, "0", weight 6 digits, tare 6 digits, CR  (status at 3, weight from 5)
//   lider     STX, weight with a decimal point, status, CR               ("\x02" "012.345E\r")
//   digitron  STX, weight 6 digits, status, CR                           (weight from 2, status at 8)
//   sequence  weighing number (4 digits), blank, weight 6 digits, CR LF  ("0007 012345\r\n")
//   bracket   "[" weight with a decimal point "]" CR LF, "U" before the weight while unstable
enum class FrameFormat { Fixed, Toledo, Lider, Digitron, Sequence, Bracket };

bool frameFormatFromName(const QString& name, FrameFormat& format);

struct FrameSettings {
    FrameFormat format = FrameFormat::Fixed;
    int decimals = 3;
    char stableChar = 'E';
    char unstableChar = 'M';
};

// One frame for `weight` kg; `sequence` is the weighing number of the sequence grammar.
QByteArray scaleFrame(const FrameSettings& settings, double weight, bool stable, int sequence);

// What a real line does wrong now and then, as the simulator's --fault names it.
enum class ScaleFault {
    None,
    JumpToZero,     // jump-to-zero: stable readings only; the load, then straight to a stable 0 that stays
    Overload,       // overload: once a cycle the weight field shows the overload display "--OL--"
    Corrupt,        // corrupt: once a cycle one byte of the weight field is garbled
    UnstableAnswer, // unstable-answer: the first two answers to requests for a load are unstable
    HalfOpen,       // half-open: a TCP connection goes silent after the stable phase, left open
    Huge,           // huge: the load is a 309-digit number (lider and bracket grammars; the others
                    // fill their weight field with nines)
};

bool scaleFaultFromName(const QString& name, ScaleFault& fault);

// The stable frame of `weight` kg with its weight field spoiled as `fault` spoils it.
QByteArray faultyFrame(const FrameSettings& settings, ScaleFault fault, double weight, int sequence);
