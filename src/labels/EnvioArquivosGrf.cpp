/*
 * Sends the selected files to a printer port one at a time and records each one sent in the
 * database. `envia` drives the loop: `enviaArquivo` fetches the content and writes it to the port,
 * `registraEnvio` stores the print record, and an exception from either goes to `falhou`, after
 * which the loop moves on to the next file. Progress is left in three places: the log, each file's
 * status and selection, and the optional callback.
 */
#include "EnvioArquivosGrf.h"

#include "ErroImpressao.h"
#include "PortaImpressora.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Query.h"
#include "session/SharedRoutines.h"

#include <algorithm>

namespace {

// The content is read only when the file is about to be sent, so a file removed since the list was
// loaded shows up here as an empty result.
QByteArray ConteudoArquivo(double idArquivo) {
    norva::Query q;
    q.setSql(QStringLiteral(
        "SELECT G.ARQUIVO FROM NORVA_PCP.ARQUIVOS_GRF G WHERE G.ID_ARQUIVOS_GRF = :ID_ARQUIVOS_GRF"));
    q.setParam(QStringLiteral("ID_ARQUIVOS_GRF"), idArquivo);
    q.open();
    if (q.isEmpty())
        throw ErroImpressao(QStringLiteral("Arquivo excluído do servidor"));
    return q.asString(QStringLiteral("ARQUIVO")).toUtf8();
}

} // namespace

TEnvioArquivosGrf::TEnvioArquivosGrf(QList<ArquivoGrf>& arquivos, const QString& porta)
    : m_arquivos(arquivos), m_porta(porta) {}

// Returns -1 when nothing is selected, otherwise the number of files that failed, so 0 means that
// each selected file was sent and recorded. The log is cleared first and covers this run alone.
int TEnvioArquivosGrf::envia() {
    m_log.clear();
    auto& dialogs = norva::Dialogs::instance();
    if (std::none_of(m_arquivos.begin(), m_arquivos.end(),
                     [](const ArquivoGrf& a) { return a.selecionado; })) {
        dialogs.warning(QStringLiteral("É Necessário selecionar ao menos um arquivo!"));
        return -1;
    }
    int falhas = 0;
    for (int i = 0; i < m_arquivos.size(); ++i) {
        ArquivoGrf& arquivo = m_arquivos[i];
        if (!arquivo.selecionado)
            continue;
        try {
            enviaArquivo(arquivo);
            registraEnvio(arquivo);
            m_log.append(QStringLiteral("SUCESSO: Arquivo ") + arquivo.nomeArquivo + QStringLiteral(" OK!"));
            // Only files that succeeded are deselected. With three selected and one failing, a
            // second call sends just that one.
            arquivo.selecionado = false;
            arquivo.status = QStringLiteral("Enviado com sucesso!");
        } catch (const std::exception& e) {
            falhou(arquivo, norva::messageOf(e));
            ++falhas;
        }
        // Called after success and failure alike, with the position in the full list, not among
        // the selected files; skipped files do not trigger it.
        if (aoEnviarArquivo)
            aoEnviarArquivo(i);
    }
    if (falhas > 0)
        dialogs.warning(
            QStringLiteral("Procedimento de Envio concluído com falhas, verifique e tente novamente!"));
    else
        dialogs.information(QStringLiteral("Procedimento de Envio concluído!"));
    return falhas;
}

void TEnvioArquivosGrf::enviaArquivo(const ArquivoGrf& arquivo) {
    // The spooler's RAW path cannot take a download of printer memory: refused whatever its case.
    if (m_porta.trimmed().compare(QStringLiteral("GENERIC"), Qt::CaseInsensitive) == 0) {
        const QString mensagem = QStringLiteral("Porta inválida! (") + m_porta + u')';
        norva::Dialogs::instance().error(mensagem);
        throw ErroImpressao(mensagem);
    }
    // Read before the port is opened, so a file gone from the server leaves the port untouched.
    const QByteArray conteudo = ConteudoArquivo(arquivo.id);
    TPortaImpressora porta(m_porta);
    if (!porta.abre())
        throw ErroImpressao(QStringLiteral("Acesso Negado"));
    const bool escreveu = porta.escreve(conteudo);
    // Closed before either result is examined, so a failed write still releases the port. If both
    // steps fail, the write error is the one reported.
    const bool fechou = porta.fecha();
    if (!escreveu)
        throw ErroImpressao(QStringLiteral("Problemas ao enviar dados para a impressora !"));
    if (!fechou)
        throw ErroImpressao(QStringLiteral("Problemas ao fechar a conexão com a impressora !"));
}

// The database supplies the id, the time in whole seconds and the user; the program supplies the
// workstation and port.
void TEnvioArquivosGrf::registraEnvio(const ArquivoGrf& arquivo) {
    norva::Query q;
    q.setSql(QStringLiteral(R"(INSERT INTO NORVA_PCP.ARQUIVOS_GRF_IMPRESSAO
  (ID_ARQUIVOS_GRF_IMPRESSAO, ID_ARQUIVOS_GRF, DESCRICAO_PACOTE, NOME_ARQUIVO, DATA_IMPRESSAO,
   USUARIO_IMPRESSAO, ESTACAO_TRABALHO, PORTA_IMPRESSAO)
VALUES (nextval('norva_pcp.sq_arquivos_grf_impressao'), :ID_ARQUIVOS_GRF, :DESCRICAO_PACOTE,
        :NOME_ARQUIVO, LOCALTIMESTAMP(0), trim(session_user), :ESTACAO_TRABALHO, :PORTA_IMPRESSAO))"));
    q.setParam(QStringLiteral("ID_ARQUIVOS_GRF"), arquivo.id);
    q.setParam(QStringLiteral("DESCRICAO_PACOTE"), arquivo.descricaoPacote);
    q.setParam(QStringLiteral("NOME_ARQUIVO"), arquivo.nomeArquivo);
    q.setParam(QStringLiteral("ESTACAO_TRABALHO"), RetornaNomeEstacao());
    q.setParam(QStringLiteral("PORTA_IMPRESSAO"), m_porta);
    // One transaction per file: records of files already sent stay when a later file fails.
    norva::TransactionGuard transacao(q.database());
    q.execSql();
    transacao.commit();
}

// Leaves the selection untouched, which is what keeps the file ready for another attempt.
void TEnvioArquivosGrf::falhou(ArquivoGrf& arquivo, const QString& motivo) {
    m_log.append(QStringLiteral("FALHA: ") + motivo + QStringLiteral(". Arquivo ") + arquivo.nomeArquivo);
    arquivo.status = QStringLiteral("Falhou");
}
