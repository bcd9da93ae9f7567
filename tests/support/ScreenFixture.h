#pragma once

#include "SessionFixture.h"

#include <QObject>
#include <optional>

namespace norva::test {

// What every screen finds once the library has started, for as long as the object lives: the shared
// search dialogs and the error form, which receives every error that no step handled.
class SharedScreens {
public:
    SharedScreens();
    ~SharedScreens();
    SharedScreens(const SharedScreens&) = delete;
    SharedScreens& operator=(const SharedScreens&) = delete;

private:
    QObject m_owner;
};

// The session and the shared screens.
class ScreenFixture : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        m_screens.emplace();
    }
    void TearDown() override {
        m_screens.reset();
        SessionFixture::TearDown();
    }

private:
    std::optional<SharedScreens> m_screens;
};

} // namespace norva::test
