/*
 * Keeps the list of pallets of one product and one reception or return lot, and creates, closes
 * and labels pallets. PrepararFrame has to run first, because it loads the company's parameters
 * and label layout that the later steps read. Q_Pallet is the shared state: its current row
 * decides the buttons and is what the "Atual" methods act on. Closing a pallet runs its statement
 * and then goes on to the label, and a refusal shows a message and throws norva::Abort.
 */
#include "Paletizacao.h"

#include "PalletSql.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "session/SharedRoutines.h"

namespace {

// Turns an optional key into a parameter: 0 or less becomes null, so the column holds no reference
// instead of a 0. The detour through qlonglong gives plain digits, 1234567 as "1234567", where
// QString::number on the double would give "1.23457e+06".
QVariant chaveOuNula(double id) {
    return id > 0 ? QVariant(QString::number(qlonglong(id))) : QVariant();
}

} // namespace

TPaletizacao::TPaletizacao() {
    Q_Parametros.setSql(PalletSql::Parametros());
    Q_LayoutPallet.setSql(PalletSql::LayoutPallet());
    Q_Pallet.setSql(PalletSql::ListaPallets());
    // The buttons follow the row through this hook. It captures `this`, so the object must stay
    // where it is for as long as Q_Pallet can scroll.
    Q_Pallet.afterScroll = [this](norva::Dataset&) { BotoesLinhaAtual(); };
}

void TPaletizacao::PrepararFrame(double codigo_empresa, double sequencial_produto, double recepcao,
                                 double devolucao, double vId, const QString& vOrigem) {
    origem = vOrigem;
    for (norva::Query* q : {&Q_Parametros, &Q_LayoutPallet}) {
        q->close();
        q->setParam(QStringLiteral("CODIGO_EMPRESA"), codigo_empresa);
        q->open();
    }
    AbreLista(sequencial_produto, recepcao, devolucao, vId);
}

// `vId` has two meanings, and `recepcao` alone chooses between them. With recepcao 1 and vId 50
// the reception is 50 and the lot 0; with recepcao 0 the reception is 0 and the lot 50.
void TPaletizacao::AbreLista(double sequencial_produto, double recepcao, double devolucao, double vId) {
    Q_Pallet.close();
    Q_Pallet.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), sequencial_produto);
    Q_Pallet.setParam(QStringLiteral("RECEPCAO"), recepcao);
    Q_Pallet.setParam(QStringLiteral("DEVOLUCAO"), devolucao);
    Q_Pallet.setParam(QStringLiteral("ID_RECEPCAO_PRODUTO"), recepcao <= 0 ? 0 : vId);
    Q_Pallet.setParam(QStringLiteral("ID_LOTE_DEVOLUCAO"), recepcao <= 0 ? vId : 0);
    Q_Pallet.open();
}

void TPaletizacao::AtualizaGridPallet(double sequencial_produto, double recepcao, double devolucao,
                                      double vId) {
    AbreLista(sequencial_produto, recepcao, devolucao, vId);
    m_botoes.enderecar = !Q_Pallet.isEmpty();
    // Called even if opening the list has already moved the row, because `enderecar` is set only
    // after that and the screen must be told of it.
    BotoesLinhaAtual();
}

// Closing and labelling exclude each other: situation "I" allows only closing, any other only the
// label, and without a row both are off. isOpen is tested before the row is touched.
void TPaletizacao::BotoesLinhaAtual() {
    const bool temLinha = Q_Pallet.isOpen() && !Q_Pallet.isEmpty();
    const bool aberto = temLinha && Q_Pallet.asString(QStringLiteral("SITUACAO")) == u"I";
    m_botoes.encerrar = aberto;
    m_botoes.etiqueta = temLinha && !aberto;
    if (botoesAlterados)
        botoesAlterados();
}

// Finds the open pallet to go on filling, or creates one. The lot counts only when there is no
// reception: (0, 77) searches lot 77, while (12, 77) searches reception 12 and ignores the lot.
// With both 0 the search is still one for a reception.
double TPaletizacao::RetornaPallet(double SequencialProduto, double CodigoAlmoxarifado,
                                   double id_recepcao_produto, double id_lote_devolucao) {
    const bool devolucao = id_recepcao_produto == 0 && id_lote_devolucao > 0;
    norva::Query Q_BuscaPallet;
    Q_BuscaPallet.setSql(PalletSql::BuscaPalletAberto());
    Q_BuscaPallet.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), SequencialProduto);
    Q_BuscaPallet.setParam(QStringLiteral("RECEPCAO"), devolucao ? 0 : 1);
    Q_BuscaPallet.setParam(QStringLiteral("ID_RECEPCAO_PRODUTO"), devolucao ? 0 : id_recepcao_produto);
    Q_BuscaPallet.setParam(QStringLiteral("DEVOLUCAO"), devolucao ? 1 : 0);
    Q_BuscaPallet.setParam(QStringLiteral("ID_LOTE_DEVOLUCAO"), devolucao ? id_lote_devolucao : 0);
    Q_BuscaPallet.open();
    const double aberto = Q_BuscaPallet.asFloat(QStringLiteral("ID_PALLET"));
    if (aberto > 0)
        return aberto;
    return NovoPallet(SequencialProduto, CodigoAlmoxarifado, devolucao ? 0 : id_recepcao_produto,
                      devolucao ? id_lote_devolucao : 0, QStringLiteral("R"));
}

double TPaletizacao::NovoPallet(double SequencialProduto, double CodigoAlmoxarifado,
                                double id_recepcao_produto, double id_lote_devolucao, const QString& Origem) {
    // The id is drawn before the insert, so it can be returned without reading the row back.
    const double idPallet = RetornaSequencia(QStringLiteral("NORVA_PCP.SQ_PALLET"));
    norva::Query q;
    q.setSql(PalletSql::InserePallet());
    q.setParam(QStringLiteral("ID_PALLET"), idPallet);
    q.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), SequencialProduto);
    q.setParam(QStringLiteral("CODIGO_ALMOXARIFADO"), CodigoAlmoxarifado);
    // Without a loaded parameter row the setting goes in as null, not as 0, which keeps "unknown"
    // apart from "no".
    q.setParam(QStringLiteral("DESMONTAR_AUTOMATICO"),
               Q_Parametros.isOpen() && !Q_Parametros.isEmpty()
                   ? QVariant(Q_Parametros.asInteger(QStringLiteral("DESMONTAR_PALLET_LER_ETQ_EXP")))
                   : QVariant());
    q.setParam(QStringLiteral("ID_RECEPCAO_PRODUTO"), chaveOuNula(id_recepcao_produto));
    q.setParam(QStringLiteral("ID_LOTE_DEVOLUCAO"), chaveOuNula(id_lote_devolucao));
    q.setParam(QStringLiteral("ORIGEM"), Origem);
    q.setParam(QStringLiteral("NOME_TERMINAL"), RetornaNomeEstacao());
    // Inside a registration the new pallet belongs to the box's transaction, so that a box that
    // fails leaves no empty pallet behind and nothing of the box is committed half-way; alone, the
    // pallet is committed at once.
    norva::TransactionGuard transacao(q.database());
    q.execSql();
    transacao.commit();
    return idPallet;
}

// The started check and the question read the current row of Q_Pallet, while the statement uses
// `id_pallet`, so the caller must have the list on that same pallet. Returns false when the
// operator declines. The list is not reopened here, so its row shows the old situation until
// AtualizaGridPallet runs.
bool TPaletizacao::EncerrarPallet(double id_pallet, double codigo_empresa, const QString& porta) {
    auto& dialogs = norva::Dialogs::instance();
    if (Q_Pallet.asFloat(QStringLiteral("ETIQUETAS_PALLET")) <= 0) {
        dialogs.error(QStringLiteral(
            "Atenção! Não é possível encerrar um pallet que ainda não começou a ser produzido!"));
        throw norva::Abort();
    }
    if (dialogs.question(QStringLiteral("Deseja encerrar o Pallet: %1 e emitir a etiqueta do mesmo?")
                             .arg(qlonglong(Q_Pallet.asFloat(QStringLiteral("ID_PALLET"))))) !=
        norva::Dialogs::Yes)
        return false;
    norva::Query q;
    q.setSql(PalletSql::EncerraPallet());
    q.setParam(QStringLiteral("ID_PALLET"), id_pallet);
    q.execSql();
    ImprimeEtiquetaPallet(id_pallet, codigo_empresa, porta);
    return true;
}

void TPaletizacao::ImprimeEtiquetaPallet(double id_pallet, double /*codigo_empresa*/,
                                         const QString& porta_impressora) {
    const QVariant layout = Q_LayoutPallet.isOpen() && !Q_LayoutPallet.isEmpty()
                                ? Q_LayoutPallet.value(QStringLiteral("LAYOUT_PALLET_HOMOGENEO"))
                                : QVariant();
    norva::Query Q_Arquivos;
    Q_Arquivos.setSql(PalletSql::ArquivosLayout());
    Q_Arquivos.setParam(QStringLiteral("ID_LAYOUT"), layout);
    Q_Arquivos.open();
    // A layout that is not found is refused like an inactive one; its number is then left blank in
    // the message, as there is no row to read it from.
    if (Q_Arquivos.isEmpty() || Q_Arquivos.asInteger(QStringLiteral("ATIVO")) == 0) {
        const QString numero = Q_Arquivos.isEmpty()
                                   ? QString()
                                   : QString::number(Q_Arquivos.asInteger(QStringLiteral("ID_LAYOUT_EXP")));
        norva::Dialogs::instance().error(
            QStringLiteral("O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(numero));
        throw norva::Abort();
    }
    TEtiqueta etq;
    etq.imprimeTesteira = true;
    etq.qtdEtiquetas = 1;
    etq.portaImpressora = porta_impressora;
    etq.idLayoutImpressao = Q_Arquivos.asFloat(QStringLiteral("ID_LAYOUT_EXP"));
    etq.idPallet = id_pallet;
    etq.codigoEmpresa = RetornaEmpresa();
    etq.numeroCaixa = QStringLiteral("ISENTO");
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
}

bool TPaletizacao::EncerrarPalletAtual() {
    return EncerrarPallet(Q_Pallet.asFloat(QStringLiteral("ID_PALLET")),
                          Q_Parametros.asFloat(QStringLiteral("CODIGO_EMPRESA")), porta_impressora);
}

void TPaletizacao::EtiquetaPalletAtual() {
    // Repeats the condition of BotoesLinhaAtual, so the rule also holds when the call does not
    // come from the button.
    if (Q_Pallet.asString(QStringLiteral("SITUACAO")) == u"I") {
        norva::Dialogs::instance().error(QStringLiteral(
            "Atenção! Somente é possível realizar a Impressão de Pallets Completos/Encerrados."));
        throw norva::Abort();
    }
    ImprimeEtiquetaPallet(Q_Pallet.asFloat(QStringLiteral("ID_PALLET")),
                          Q_Parametros.asFloat(QStringLiteral("CODIGO_EMPRESA")), porta_impressora);
}

// Closes a full pallet of a return lot without asking the operator. Only the first row of the
// fresh list is examined, so one call closes one pallet at most. RESTANTE 1 returns false, while 0
// or -2 closes; a null RESTANTE gives no capacity to measure against and never closes.
bool TPaletizacao::EncerraPalletCompleto(double sequencial_produto, double idLoteDevolucao,
                                         const QString& porta) {
    AtualizaGridPallet(sequencial_produto, 0, 1, idLoteDevolucao);
    Q_Pallet.first();
    // A pallet already over its capacity (boxes put on it by hand, a capacity lowered) closes too.
    if (Q_Pallet.isEmpty() || Q_Pallet.isNull(QStringLiteral("RESTANTE")) ||
        Q_Pallet.asFloat(QStringLiteral("RESTANTE")) > 0 ||
        Q_Pallet.asString(QStringLiteral("SITUACAO")) == u"C")
        return false;
    // Taken before the list is reopened below, after which the current row may be another pallet.
    const double idPallet = Q_Pallet.asFloat(QStringLiteral("ID_PALLET"));
    norva::Query q;
    q.setSql(PalletSql::EncerraPallet());
    q.setParam(QStringLiteral("ID_PALLET"), idPallet);
    q.execSql();
    ImprimeEtiquetaPallet(idPallet, Q_Parametros.asFloat(QStringLiteral("CODIGO_EMPRESA")), porta);
    AtualizaGridPallet(sequencial_produto, 0, 1, idLoteDevolucao);
    return true;
}

// Changes only the database: a caller that shows the list has to reopen it to see the result.
void TPaletizacao::AssumePalletEtiqueta(double idPallet, double idLoteDevolucao) {
    norva::Query q;
    q.setSql(PalletSql::AssumePallet());
    q.setParam(QStringLiteral("ID_PALLET"), idPallet);
    q.setParam(QStringLiteral("ID_LOTE_DEVOLUCAO"), idLoteDevolucao);
    q.execSql();
}
