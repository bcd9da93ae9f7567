#pragma once

#include "SessionFixture.h"

#include <QObject>
#include <QString>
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

// Makes workstation DEMO read bar codes from the serial port `dispositivo` (a pseudo-terminal) at 9600
// bits per second, 8 data bits, 1 stop bit.
void leitorSerialNaEstacaoDemo(TestDatabase& db, const QString& dispositivo);
// Once the serial port settings dialog is on screen, chooses speed `velocidade` and confirms.
void confirmaVelocidadeAoAbrirPortaSerial(const QString& velocidade);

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
