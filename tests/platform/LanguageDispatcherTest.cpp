#include "platform/core/LanguageDispatcher.h"

#include "QtPrinters.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

// Qt's own buttons and texts (message boxes, button boxes, date pickers) speak the operator's
// language together with the system's screens, and go back to Qt's source texts when it is freed.
TEST(LanguageDispatcherTest, QtsOwnTextsFollowTheActiveLanguage) {
    const auto closeText = [] {
        QDialogButtonBox box(QDialogButtonBox::Close | QDialogButtonBox::Yes);
        return box.button(QDialogButtonBox::Close)->text() + u'|' + box.button(QDialogButtonBox::Yes)->text();
    };
    {
        norva::LanguageDispatcher dispatcher;
        EXPECT_EQ(closeText(), QStringLiteral("Fechar|&Sim")); // Portuguese from the start
        struct Case {
            int language;
            QString expected;
        };
        const Case cases[] = {
            {2, QStringLiteral("Cerrar|&Sí")},
            {3, QStringLiteral("Close|&Yes")},
            {1, QStringLiteral("Fechar|&Sim")},
            {7, QStringLiteral("Fechar|&Sim")},
        };
        for (const Case& c : cases) {
            dispatcher.setActiveLanguage(c.language);
            EXPECT_EQ(closeText(), c.expected) << c.language;
        }
    }
    EXPECT_EQ(closeText(), QStringLiteral("Close|&Yes"));
}
