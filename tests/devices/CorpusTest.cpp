// Replays the inputs the fuzzers kept: none may break the parser's or the framing's invariants
// (a broken one aborts the test program).
#include "FuzzHarness.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

int replay(const QString& folder, void (*exercise)(const std::uint8_t*, std::size_t)) {
    int count = 0;
    const QDir dir(QStringLiteral(NORVA_DEVICES_CORPUS) + u'/' + folder);
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray input = file.readAll();
        exercise(reinterpret_cast<const std::uint8_t*>(input.constData()), std::size_t(input.size()));
        ++count;
    }
    return count;
}

TEST(FuzzCorpus, ScaleParserKeepsItsInvariants) {
    EXPECT_GT(replay(QStringLiteral("balanca"), exerciseBalanca), 0);
}

TEST(FuzzCorpus, PacketFramingKeepsItsInvariants) {
    EXPECT_GT(replay(QStringLiteral("packet"), exercisePacketFramer), 0);
}

} // namespace
