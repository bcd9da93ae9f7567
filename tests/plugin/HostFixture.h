/*
 * Starts the library beside an open host connection for each test and unloads it before that
 * connection closes.
 */
#pragma once

#include "TestDatabase.h"
#include "platform/core/Dialogs.h"
#include "plugin/Library.h"
#include "session/DataModuleLibrary.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

// The host's side of the hand-over: its own connection and the rows it leaves for DBSync.
class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        host = db.connect(QStringLiteral("norva"));
        norva::test::prepareHostSession(host);
        Library::Startup();
    }
    void TearDown() override {
        // Must come before PQfinish: after DBSync, Database1 holds this same connection.
        Library::Unload();
        PQfinish(host);
    }
    // `order` sets the place in the parameter list: 1 comes before 2, whichever was inserted
    // first. A single quote in `name` or `value` would break the statement.
    void handOver(const QString& name, const QString& value, int order) {
        norva::test::execOn(
            host,
            QStringLiteral("insert into norva.norva_session (name, c_value, n_value) values ('%1', '%2', %3)")
                .arg(name, value)
                .arg(order));
    }
    // Not usable after LibExit, which leaves DataModule_Library null.
    QStringList params() const { return DataModule_Library->Database1.params(); }

    norva::test::TestDatabase db;
    PGconn* host = nullptr;
    norva::ScopedScriptedDialogs dialogs;
};
