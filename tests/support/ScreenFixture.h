#pragma once

#include "SessionFixture.h"

#include <QObject>
#include <memory>

namespace norva::test {

// The session, and what every screen finds when the library has started: the shared search dialogs
// and the error form, which receives every error that no step handled.
class ScreenFixture : public SessionFixture {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::unique_ptr<QObject> m_owner;
};

} // namespace norva::test
