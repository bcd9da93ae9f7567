// Codes that arrive while another is being read wait for their turn.
#include "returns/reading/FilaLeitura.h"

#include "LeituraFixture.h"

namespace {

// Message boxes that let something happen while they are open, as a modal box lets events run.
class DialogsQueDeixamChegar : public norva::ScriptedDialogs {
public:
    Button messageBox(const QString& text, const QString& caption, Icon icon, Buttons buttons,
                      Button defaultButton) override {
        const Button resposta = ScriptedDialogs::messageBox(text, caption, icon, buttons, defaultButton);
        if (enquantoAberta) {
            const auto f = std::move(enquantoAberta);
            enquantoAberta = nullptr;
            f();
        }
        return resposta;
    }
    std::function<void()> enquantoAberta;
};

} // namespace

class FilaLeituraTest : public LeituraFixture {
protected:
    void TearDown() override {
        norva::Dialogs::setInstance(dialogs);
        norva::setUnhandledErrorHandler(nullptr);
        LeituraFixture::TearDown();
    }
};

TEST_F(FilaLeituraTest, ACodeArrivingDuringAMessageWaitsForItsTurn) {
    DialogsQueDeixamChegar caixas;
    norva::Dialogs::setInstance(&caixas);
    QStringList erros;
    norva::setUnhandledErrorHandler([&erros](const QString& m) { erros.append(m); });
    QStringList lidosNaOrdem;
    FilaLeitura fila([&](const QString& codigo) {
        lidosNaOrdem.append(codigo);
        leitura->ComDataPacket1Packet(codigo);
    });

    // The first code is refused; while its message is open the next two arrive.
    QString itensDuranteMensagem;
    caixas.enquantoAberta = [&] {
        fila.Recebe(QStringLiteral("00010002"));
        fila.Recebe(QStringLiteral("00010002"));
        itensDuranteMensagem = itens();
        EXPECT_TRUE(fila.processando());
        EXPECT_EQ(fila.pendentes(), 2);
        EXPECT_EQ(leitura->DadosEntrada, QString()) << "the refused code, not a newer one, is being read";
    };
    fila.Recebe(QStringLiteral("00099999"));

    EXPECT_EQ(itensDuranteMensagem, QStringLiteral("0")) << "nothing read while the message was open";
    EXPECT_EQ(lidosNaOrdem, (QStringList{QStringLiteral("00099999"), QStringLiteral("00010002"),
                                         QStringLiteral("00010002")}));
    EXPECT_EQ(
        caixas.texts(),
        (QStringList{
            QStringLiteral("Caixa não encontrada no pedido 5001 e produto 101 - PICANHA BOVINA "
                           "RESFRIADA! "),
            caixaJaLida(1, QStringLiteral("00010002"), QStringLiteral("101 - PICANHA BOVINA RESFRIADA"))}));
    EXPECT_EQ(lidos(QStringLiteral("numero_caixa")), QStringLiteral("00010002"));
    EXPECT_FALSE(fila.processando());
    EXPECT_TRUE(erros.isEmpty());

    // An error that is no refusal goes to the error form; the code after it is read all the same.
    db->exec(QStringLiteral("alter table norva_pcp.lote_entrada add constraint lote_de_teste check "
                            "(numero_caixa <> '00010011' or id_item_lote_devolucao is null)"));
    caixas.enquantoAberta = nullptr;
    fila.Recebe(QStringLiteral("00010011"));
    fila.Recebe(QStringLiteral("00010012"));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].endsWith(QStringLiteral("\r\rOperação Cancelada ..."))) << erros[0].toStdString();
    EXPECT_EQ(lidos(QStringLiteral("numero_caixa")), QStringLiteral("00010002\n00010012"));
}
