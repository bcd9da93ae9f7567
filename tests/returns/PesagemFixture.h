#pragma once

#include "DeviceTestSupport.h"
#include "LeituraFixture.h"
#include "SimuladorBalanca.h"
#include "returns/weighing/PesagemRecepcao.h"

#include <QTcpServer>
#include <memory>

// The weighing of report item 1 of the demo's open lot 1 (picanha, product 101) in scale mode, on
// the workstation DEMO with its scale reconfigured by each test: a serial or network scale read by
// the fixed rules of a model or by the frame parser.
class PesagemFixture : public LeituraFixture {
protected:
    void SetUp() override {
        LeituraFixture::SetUp();
        campos.item.formaEntrada = u'B';
    }
    void TearDown() override {
        pesagem.reset();
        LeituraFixture::TearDown();
    }

    // The workstation's scale: model `modelo` ("TOLEDO", "LIDER", "DIGITRON": the fixed reading;
    // "GENERICA": the parser), on the serial port `porta` or at "127.0.0.1:PORT"; `extra` is SQL run
    // after it.
    void balanca(const QString& modelo, const QString& endereco, int decimais = 3,
                 const QString& extra = {}) {
        const bool rede = endereco.startsWith(QStringLiteral("127.0.0.1:"));
        db->exec(
            QStringLiteral("update norva_pcp.parametro_balanca set balanca = '%1', sleep = 0, "
                           "inicio_string = 2, fim_string = 13, caracter_estab = 'E', numero_decimais = %2, "
                           "posicoes_estab = 8, posicoes_peso = 2, tamanho_string = 6 "
                           "where id_parametro_balanca = 1;"
                           "update norva_pcp.parametro_balanca_item set id_balanca = %3, comunicacao = '%4', "
                           "porta = %5, ip = '127.0.0.1', ip_porta = %6, numero_decimais = %2, "
                           "posicoes_estab = %7, posicoes_peso = %8, tamanho_string = 6 "
                           "where id_parametro_balanca_item = 1; %9")
                .arg(modelo)
                .arg(decimais)
                .arg(modelo == u"GENERICA" ? 1 : 2)
                .arg(rede ? QStringLiteral("I") : QStringLiteral("S"))
                .arg(rede ? QStringLiteral("null") : u'\'' + endereco + u'\'')
                .arg(rede ? endereco.section(u':', 1).toInt() : 0)
                .arg(modelo == u"GENERICA" ? 2 : 8)
                .arg(modelo == u"GENERICA" ? 3 : 2)
                .arg(extra));
        carrega();
        pesagem = std::make_unique<PesagemRecepcao>(*contexto, *registro, *leitura);
        pesagem->campos = [this] { return campos; };
        pesagem->pesagemAutomatica = [this] { return automatica; };
        QObject::connect(pesagem.get(), &PesagemRecepcao::pesoLido,
                         [this](double bruto, double tara, double liquido) {
                             ++quadros;
                             ultimoBruto = bruto;
                             ultimaTara = tara;
                             ultimoLiquido = liquido;
                         });
        QObject::connect(pesagem.get(), &PesagemRecepcao::situacaoBalanca,
                         [this](const QString& texto) { situacoes.append(texto); });
        pesagem->SetarConfiguracaoBalanca();
        pesagem->EntraModoBalanca();
    }
    // F5 and the confirm button as the screen runs them: a refusal ends the event.
    void confirma() {
        norva::guarded([this] { pesagem->ConfirmaPeso2Click(); });
    }
    void clica() {
        norva::guarded([this] { pesagem->B_PesagemClick(); });
    }
    // Runs the event loop until `condicao` holds; generous, the machine is shared.
    static bool ate(const std::function<bool()>& condicao) {
        return norva::test::processEventsUntil(condicao, 20000);
    }
    // Runs the event loop over `n` more frames.
    void quadrosAMais(int n) {
        const int alvo = quadros + n;
        ASSERT_TRUE(ate([&] { return quadros >= alvo; }));
    }
    int itensLidos() const { return itens().toInt(); }

    std::unique_ptr<PesagemRecepcao> pesagem;
    bool automatica = false;
    int quadros = 0;
    double ultimoBruto = -1;
    double ultimaTara = -1;
    double ultimoLiquido = -1;
    QStringList situacoes;
};
