/*
 * Brings up the list screen on top of the session and its database for each test and takes it all
 * down in reverse order, so the screen is gone before the shared screens and the session under it.
 */
#pragma once

#include "ReturnsData.h"
#include "ScreenFixture.h"
#include "returns/screens/TF_DevolucaoEntradaFisica.h"

#include <QApplication>
#include <QCheckBox>
#include <QToolButton>
#include <memory>
#include <optional>

// The list screen shown on the demo plant, as the host opens it.
class ReturnsFixture : public ReturnsData {
protected:
    void SetUp() override {
        ReturnsData::SetUp();
        m_screens.emplace();
        screen = std::make_unique<TF_DevolucaoEntradaFisica>();
        screen->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        screen.reset();
        m_screens.reset();
        ReturnsData::TearDown();
    }
    void localizaNaLista(int id) {
        screen->Localiza();
        // A failed ASSERT ends only this helper: the calling test goes on, with the row not found.
        ASSERT_TRUE(screen->MainTable->locate({QStringLiteral("ID_LOTE_DEVOLUCAO")}, {double(id)})) << id;
    }

    std::unique_ptr<TF_DevolucaoEntradaFisica> screen;

private:
    std::optional<norva::test::SharedScreens> m_screens;
};
