// Replays the GS1 inputs the fuzzer kept: none may break the parser's invariants (a broken one aborts
// the test program).
#include "Gs1FuzzHarness.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(Gs1FuzzCorpus, ParserKeepsItsInvariants) {
    int count = 0;
    const QDir dir(QStringLiteral(NORVA_GS1_CORPUS));
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray input = file.readAll();
        exerciseGs1(reinterpret_cast<const std::uint8_t*>(input.constData()), std::size_t(input.size()));
        ++count;
    }
    EXPECT_GT(count, 0);
}
