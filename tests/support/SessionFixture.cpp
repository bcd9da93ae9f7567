/*
 * Builds the session in order of dependency (scripted dialogs, database, host connection, session
 * module) and takes it down in reverse.
 */
#include "SessionFixture.h"

#include "session/DataModuleLibrary.h"

namespace norva::test {

void SessionFixture::SetUp() {
    m_dialogs = std::make_unique<ScopedScriptedDialogs>();
    dialogs = m_dialogs.get();
    db = std::make_unique<TestDatabase>();
    hostConnection = db->connect(QStringLiteral("norva"));
    prepareHostSession(hostConnection);
    DataModule_Library = new TDataModule_Library();
    DataModule_Library->Database1.setParams(handOverParameters(hostConnection));
    DataModule_Library->Database1.adoptHandle(hostConnection);
}

void SessionFixture::TearDown() {
    // The module works on the adopted connection, so it goes first; the fixture then closes the
    // connection itself.
    delete DataModule_Library;
    DataModule_Library = nullptr;
    if (hostConnection)
        PQfinish(hostConnection);
    hostConnection = nullptr;
    db.reset();
    m_dialogs.reset();
    dialogs = nullptr;
}

} // namespace norva::test
