#pragma once

// The product reception screen opened on the demo plant as "Inclui Item" opens it, beside the demo
// workstation's network scale (the scale simulator, sending an empty platform).
#include "ReturnsFixture.h"
#include "SimuladorBalanca.h"
#include "platform/database/Dataset.h"
#include "returns/screens/PainelOpcoes.h"
#include "returns/screens/TF_DevolucaoEntradaFisica.h"
#include "returns/screens/TF_DevolucaoEntradaFisicaDetalhe.h"
#include "returns/screens/TF_DevolucaoEntradaFisicaDetalheProduto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <functional>
#include <memory>

class ReceptionScreenFixture : public ReturnsFixture {
protected:
    void SetUp() override {
        qputenv("ClientName", "DEMO");
        ReturnsFixture::SetUp();
        // The demo workstation's network scale, sending an empty platform.
        balanca = std::make_unique<SimuladorBalanca>(
            QStringList{QStringLiteral("--tcp"), QString::number(SimuladorBalanca::portaLivre()),
                        QStringLiteral("--weight"), QStringLiteral("0"), QStringLiteral("--unstable-ms"),
                        QStringLiteral("800")});
        db->exec(QStringLiteral("update norva_pcp.parametro_balanca_item set ip_porta = %1 "
                                "where id_parametro_balanca_item = 1")
                     .arg(balanca->endereco().section(u':', 1)));
        // The demo workstation's antenna is on only where a test starts one.
        db->exec(
            QStringLiteral("update norva_pcp.parametro_balanca set utiliza_rfid = 0 where estacao = 'DEMO'"));
    }
    // Focus moves between the fields as an operator's Tab moves it.
    static void ativa(QWidget& janela) {
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }
    void TearDown() override {
        recepcao.reset();
        balanca.reset();
        ReturnsFixture::TearDown();
    }
    // Opens the reception for report item `itemBoletim` of entry `lote`, as "Inclui Item" does.
    TF_DevolucaoEntradaFisicaDetalheProduto& abre(int lote, double itemBoletim) {
        localizaNaLista(lote);
        TF_DevolucaoEntradaFisicaDetalhe& cabecalho = *screen->F_DevolucaoEntradaFisicaDetalhe;
        cabecalho.MainTable = screen->MainTable;
        norva::Dataset& itens = *cabecalho.Q_boletim_ocorrencia_dev_item;
        itens.close();
        itens.setParam(QStringLiteral("id_boletim_ocorrencia_dev"),
                       screen->MainTable->value(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")));
        itens.open();
        EXPECT_TRUE(itens.locate({QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV_ITEM")}, {itemBoletim}));
        recepcao = std::make_unique<TF_DevolucaoEntradaFisicaDetalheProduto>(&cabecalho);
        recepcao->show();
        QApplication::processEvents();
        return *recepcao;
    }
    // The picture of the screen for docs/, taken when NORVA_SCREENSHOTS names a folder.
    static void fotografa(QWidget& janela, const QString& nome) {
        const QString pasta = qEnvironmentVariable("NORVA_SCREENSHOTS");
        if (pasta.isEmpty())
            return;
        QApplication::processEvents();
        ASSERT_TRUE(janela.grab().save(QDir(pasta).filePath(nome + QStringLiteral(".png"))));
    }
    // Lets the devices' events run until `pronto` holds, at most 10 s.
    static bool aguarda(const std::function<bool()>& pronto) {
        QElapsedTimer t;
        t.start();
        while (!pronto() && !t.hasExpired(10000))
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return pronto();
    }
    static void clica(TF_DevolucaoEntradaFisicaDetalheProduto& r, char16_t modo) {
        r.GrupoEntradaFisica->RG_FormaEntrada->button(modo)->click();
        QApplication::processEvents();
    }
    QString itensNoBanco(int lote) const {
        return db->scalar(QStringLiteral("select string_agg(peso || '/' || forma_entrada || '/' || "
                                         "coalesce(numero_caixa, '-'), ' ' order by id_item_lote_devolucao) "
                                         "from norva_ven.item_lote_devolucao where id_lote_devolucao = %1")
                              .arg(lote));
    }

    std::unique_ptr<TF_DevolucaoEntradaFisicaDetalheProduto> recepcao;
    std::unique_ptr<SimuladorBalanca> balanca;
};
