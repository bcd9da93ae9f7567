#pragma once

#include "QtPrinters.h"
#include "TestDatabase.h"
#include "platform/core/Dialogs.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>

namespace norva::test {

// A fresh database and the shared session module adopting a connection that the fixture owns, as
// the host lends its own, with the host's connection parameters; message boxes are scripted.
class SessionFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TestDatabase> db;
    PGconn* hostConnection = nullptr;
    ScopedScriptedDialogs* dialogs = nullptr;

private:
    std::unique_ptr<ScopedScriptedDialogs> m_dialogs;
};

} // namespace norva::test
