// The weighing's promise over what real scale lines do, one simulator fault mode a case: a weight is
// registered only if the scale settled on it since it was last empty, and each load at most once.
#include "PesagemFixture.h"
#include "platform/serial/PseudoTerminal.h"

#include <algorithm>
#include <functional>

namespace {

class PesagemFalhasTest : public PesagemFixture {
public:
    bool disse(const QString& inicio) const {
        return std::any_of(situacoes.begin(), situacoes.end(),
                           [&](const QString& s) { return s.startsWith(inicio); });
    }
    // The scale read its load, then empty.
    bool voltouAZero() const { return ultimoBruto == 0; }
    bool pesou() const { return itensLidos() > 0; }
    int frames() const { return quadros; }
};

struct CasoFalha {
    const char* nome;
    QStringList simulador; // the scale simulator's arguments besides the line; it starts empty
    bool rede;             // a network scale; else a serial one on a pseudo-terminal
    const char* modelo;    // the workstation's reading: a model's fixed rules or "GENERICA"
    int decimais;          // of the workstation's row
    double carga;          // the load put on the empty scale
    bool automatica;       // "Pesagem Automática"
    std::function<bool(const PesagemFalhasTest&)> viuFalha; // the fault reached the weighing
    bool operadorConfirma;                                  // F5 once the fault was seen
    const char* pesos;                                      // the weights registered, oldest first
    const char* situacao; // the start of a line the panel showed, when the case expects one
};

const QString kIlegivel = QStringLiteral("Leitura ilegível da balança: o peso foi ignorado.");

QStringList args(std::initializer_list<const char*> a) {
    QStringList l;
    for (const char* s : a)
        l << QString::fromLatin1(s);
    return l;
}

TEST_F(PesagemFalhasTest, CadaFalhaDaLinhaRegistraSoPesoEstavelEUmaVez) {
    const CasoFalha casos[] = {
        {"stable readings only, the load straight to a stable zero, then F5 by hand",
         args({"--fault", "jump-to-zero", "--format", "fixed", "--stable-ms", "1500"}), true, "GENERICA", 3,
         12.345, false, [](const PesagemFalhasTest& t) { return t.voltouAZero(); }, true, "", nullptr},
        {"stable readings only, the load straight to a stable zero, automatic",
         args({"--fault", "jump-to-zero", "--format", "toledo", "--stable-ms", "1500"}), false, "TOLEDO", 3,
         5, true, [](const PesagemFalhasTest& t) { return t.voltouAZero(); }, false, "5.000", nullptr},
        {"an overload display between stable frames of one load",
         args({"--fault", "overload", "--format", "toledo", "--unstable-ms", "0", "--stable-ms", "800"}),
         false, "TOLEDO", 3, 5, true, [](const PesagemFalhasTest& t) { return t.disse(kIlegivel); }, false,
         "5.000", "Leitura ilegível"},
        {"one corrupted byte in the weight of one frame",
         args({"--fault", "corrupt", "--format", "toledo", "--unstable-ms", "0", "--stable-ms", "800"}), true,
         "TOLEDO", 3, 5, true, [](const PesagemFalhasTest& t) { return t.disse(kIlegivel); }, false, "5.000",
         "Leitura ilegível"},
        {"a 309-digit weight", args({"--fault", "huge", "--format", "lider", "--unstable-ms", "0"}), true,
         "LIDER", 0, 5, true,
         [](const PesagemFalhasTest& t) {
             return t.disse(QStringLiteral("Peso acima da capacidade da balança"));
         },
         true, "", "Peso acima da capacidade da balança (3.000,000 kg)! O peso não foi aceito."},
        {"a network scale that goes silent and stays connected",
         args({"--fault", "half-open", "--format", "toledo", "--unstable-ms", "0", "--stable-ms", "1500"}),
         true, "TOLEDO", 3, 5, true,
         [](const PesagemFalhasTest& t) { return t.disse(QStringLiteral("Balança Ativada.")) && t.pesou(); },
         false, "5.000", "Conexão com a balança"},
    };
    for (const CasoFalha& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QStringList argumentos = caso.simulador;
        argumentos << QStringLiteral("--weight") << QStringLiteral("0");
        if (caso.rede)
            argumentos << QStringLiteral("--tcp") << QString::number(SimuladorBalanca::portaLivre());
        SimuladorBalanca simulador(argumentos);
        automatica = caso.automatica;
        balanca(QString::fromLatin1(caso.modelo), simulador.endereco(), caso.decimais);
        pesagem->limiteSilencioMs = 400;
        quadrosAMais(3);
        simulador.pesa(caso.carga);
        // The panel shows the load first, except a load it refuses.
        ASSERT_TRUE(ate([&] { return ultimoBruto > 0 || disse(QStringLiteral("Peso acima")); }))
            << situacoes.join(u'|').toStdString();
        ASSERT_TRUE(ate([&] { return caso.viuFalha(*this); })) << situacoes.join(u'|').toStdString();
        if (caso.operadorConfirma) {
            EXPECT_FALSE(pesagem->confirmaHabilitado());
            confirma();
            clica();
        }
        // The line goes on misbehaving for a while: nothing more may be registered.
        quadrosAMais(15);
        EXPECT_EQ(lidos(QStringLiteral("peso")), QString::fromLatin1(caso.pesos))
            << dialogs->texts().join(u'|').toStdString();
        if (caso.situacao) {
            EXPECT_TRUE(disse(QString::fromUtf8(caso.situacao))) << situacoes.join(u'|').toStdString();
        }
        pesagem.reset();
        db->exec(QStringLiteral("delete from norva_ven.item_lote_devolucao where id_lote_devolucao = 1"));
        situacoes.clear();
        dialogs->clear();
        quadros = 0;
        ultimoBruto = -1;
    }
}

TEST_F(PesagemFalhasTest, ProtocoloDeRequisicaoPedeDeNovoAteORespostaEstavel) {
    SimuladorBalanca simulador(
        args({"--fault", "unstable-answer", "--format", "toledo", "--weight", "8.25", "--request", "5"}));
    balanca(QStringLiteral("TOLEDO"), simulador.endereco(), 3,
            QStringLiteral("update norva_pcp.parametro_balanca_item set protocolo_captura_peso = 1, "
                           "comando_leitura_balanca = 5"));
    clica();
    ASSERT_TRUE(ate([&] { return itensLidos() == 1; })) << dialogs->texts().join(u'|').toStdString();
    // The two moving answers (8,255 and 8,260) were asked again, not registered.
    EXPECT_EQ(lidos(QStringLiteral("peso")), QStringLiteral("8.250"));
    EXPECT_GE(quadros, 3);
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join(u'|').toStdString();
}

TEST_F(PesagemFalhasTest, ProtocoloDeRequisicaoSemRespostaEstavelAvisaENaoRegistra) {
    norva::PseudoTerminal escala;
    balanca(QStringLiteral("TOLEDO"), escala.devicePath(), 3,
            QStringLiteral("update norva_pcp.parametro_balanca_item set protocolo_captura_peso = 1, "
                           "comando_leitura_balanca = 5"));
    pesagem->limiteEstabilizacaoMs = 1500;
    clica();
    // The scale only ever answers that the load moves: each answer is asked again, until the limit.
    QByteArray pedidos;
    const auto pediu = [&](int n) {
        return ate([&] {
            pedidos += escala.read(0);
            return pedidos.count('\x05') >= n;
        });
    };
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(pediu(n)) << n;
        escala.write(QByteArray("\x02"
                                "0M0008250000000\r"));
    }
    ASSERT_TRUE(pediu(4));
    ASSERT_TRUE(ate([&] { return !dialogs->shown.isEmpty(); }));
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("A balança não estabilizou o peso a tempo! O peso "
                                                           "não foi confirmado; pese novamente.")});
    escala.write(QByteArray("\x02"
                            "0E0008250000000\r"));
    quadrosAMais(1);
    EXPECT_EQ(itensLidos(), 0);
}

TEST_F(PesagemFalhasTest, PesoAcimaDaCapacidadeDaBalancaERecusado) {
    // A scale of 30 kg: 45 kg is over its capacity, whatever the line says.
    SimuladorBalanca simulador(args({"--format", "toledo", "--weight", "45", "--unstable-ms", "0", "--tcp"}) +
                               QStringList{QString::number(SimuladorBalanca::portaLivre())});
    balanca(QStringLiteral("TOLEDO"), simulador.endereco(), 3,
            QStringLiteral("update norva_pcp.parametro_balanca_item set capacidade_kg = 30"));
    ASSERT_TRUE(ate([&] { return !situacoes.isEmpty(); }));
    EXPECT_EQ(situacoes.last(),
              QStringLiteral("Peso acima da capacidade da balança (30,000 kg)! O peso não foi aceito."));
    EXPECT_FALSE(pesagem->confirmaHabilitado());
    simulador.pesa(12);
    ASSERT_TRUE(ate([&] { return pesagem->confirmaHabilitado(); }));
    EXPECT_EQ(situacoes.last(), QString()) << "a good reading clears the line";
}

} // namespace
