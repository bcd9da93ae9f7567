#include "SessionFixture.h"

#include "Library.h"
#include "session/DataModuleLibrary.h"

namespace norva::test {

void SessionFixture::SetUp() {
    m_dialogs = std::make_unique<ScopedScriptedDialogs>();
    dialogs = m_dialogs.get();
    db = std::make_unique<TestDatabase>();
    hostConnection = db->connect(QStringLiteral("norva"));
    prepareHostSession(hostConnection);
    handOverTestDatabase(hostConnection);
    Library::Startup();
    Library::DBSync(hostConnection);
}

void SessionFixture::TearDown() {
    Library::Unload();
    if (hostConnection)
        PQfinish(hostConnection);
    hostConnection = nullptr;
    db.reset();
    m_dialogs.reset();
    dialogs = nullptr;
}

} // namespace norva::test
