/*
 * Loads the printer graphics packages and the listed layouts, keeps the operator's choice in
 * memory and turns it into the list of files to send. Sets of ids reach the queries through
 * NORVA.CLAUSULA_IN, where a key names the set. The layouts' key must be filled before abre()
 * runs; preparaArquivos() fills the packages' key itself from the current choice, and encerra()
 * gives up the layouts' key at the end.
 */
#include "PacotesGrf.h"

#include "ArquivoPortaImpressao.h"
#include "platform/core/Dialogs.h"
#include "platform/database/Query.h"
#include "session/SharedRoutines.h"

#include <QSet>

namespace {

QString PacotesSql() {
    return QStringLiteral(R"(SELECT 0 SELECIONADO, P.*
  FROM NORVA_PCP.PACOTE_GRF P
 ORDER BY P.ID_PACOTE_GRF)");
}

QString LayoutsSql() {
    return QStringLiteral(R"(SELECT L.ID_LAYOUT_EXP, L.DESCRICAO
  FROM NORVA_VEN.LAYOUT_EXP L
 WHERE L.ID_LAYOUT_EXP IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE)
 ORDER BY L.ID_LAYOUT_EXP)");
}

QString PacotesDosLayoutsSql() {
    return QStringLiteral(R"(SELECT DISTINCT E.ID_PACOTE_GRF
  FROM NORVA_VEN.LAYOUT_EXP_GRF E
 WHERE E.ID_LAYOUT_EXP IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE)
 ORDER BY E.ID_PACOTE_GRF)");
}

// The inner join gives no row for a package without files, which is what preparaArquivos() relies
// on to notice a choice with nothing to send.
QString ArquivosSql() {
    return QStringLiteral(R"(SELECT 1 SELECIONADO, G.ID_ARQUIVOS_GRF, G.NOME_ARQUIVO,
       P.DESCRICAO DESCRICAO_PACOTE
  FROM NORVA_PCP.ARQUIVOS_GRF G
  JOIN NORVA_PCP.PACOTE_GRF P ON P.ID_PACOTE_GRF = G.ID_PACOTE_GRF
 WHERE P.ID_PACOTE_GRF IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE)
 ORDER BY P.ID_PACOTE_GRF, G.ID_ARQUIVOS_GRF)");
}

} // namespace

void TPacotesGrf::abre() {
    norva::Query q;
    q.setSql(PacotesDosLayoutsSql());
    q.setParam(QStringLiteral("CHAVE"), kChaveLayoutsGrf);
    q.open();
    QSet<qlonglong> necessarios;
    for (q.first(); !q.eof(); q.next())
        necessarios.insert(q.asInteger(QStringLiteral("ID_PACOTE_GRF")));

    // Chosen by membership rather than by walking both ordered lists in step: two layouts needing
    // the same package must not cost another package its place.
    pacotes.clear();
    // The same query object is used again here, so the needed ids must already have been copied
    // into necessarios.
    q.setSql(PacotesSql());
    q.open();
    for (q.first(); !q.eof(); q.next())
        pacotes.append({q.asFloat(QStringLiteral("ID_PACOTE_GRF")), q.asString(QStringLiteral("DESCRICAO")),
                        necessarios.contains(q.asInteger(QStringLiteral("ID_PACOTE_GRF")))});

    layouts.clear();
    q.setSql(LayoutsSql());
    q.setParam(QStringLiteral("CHAVE"), kChaveLayoutsGrf);
    q.open();
    for (q.first(); !q.eof(); q.next())
        layouts.append({q.asFloat(QStringLiteral("ID_LAYOUT_EXP")), q.asString(QStringLiteral("DESCRICAO"))});
}

void TPacotesGrf::selecionaTodos() {
    for (PacoteGrf& p : pacotes)
        p.selecionado = true;
}

void TPacotesGrf::desmarcaTodos() {
    for (PacoteGrf& p : pacotes)
        p.selecionado = false;
}

void TPacotesGrf::inverteSelecao() {
    for (PacoteGrf& p : pacotes)
        p.selecionado = !p.selecionado;
}

bool TPacotesGrf::preparaArquivos(QString& porta) {
    // Cleared before the choice is written, or packages chosen in an earlier call would add their
    // files to this list.
    LimpaClausulaIn(kChavePacotesGrf);
    if (!ArquivoPortaImpressao::existe()) {
        norva::Dialogs::instance().error(QStringLiteral("A porta de impressão não foi selecionada!"));
        return false;
    }
    porta = ArquivoPortaImpressao::le();
    for (const PacoteGrf& p : pacotes)
        if (p.selecionado)
            GravaClausulaIn(kChavePacotesGrf, p.id);

    // Emptied only after the port check: a missing port leaves the previous list as it was.
    arquivos.clear();
    norva::Query q;
    q.setSql(ArquivosSql());
    q.setParam(QStringLiteral("CHAVE"), kChavePacotesGrf);
    q.open();
    for (q.first(); !q.eof(); q.next())
        arquivos.append({true, q.asFloat(QStringLiteral("ID_ARQUIVOS_GRF")),
                         q.asString(QStringLiteral("NOME_ARQUIVO")),
                         q.asString(QStringLiteral("DESCRICAO_PACOTE")), QString()});
    // Covers both no package chosen and chosen packages without files. With 3 and 5 chosen and
    // files only in 5, the files of 5 are listed and no warning appears.
    if (arquivos.isEmpty()) {
        norva::Dialogs::instance().warning(
            QStringLiteral("É Necessário selecionar ao menos um pacote com arquivo!"));
        return false;
    }
    return true;
}

void TPacotesGrf::encerra() {
    LimpaClausulaIn(kChaveLayoutsGrf);
}
