// Sending printer graphics files to a port: the bytes that reach the printer, the status and log of
// each file, and the upload recorded on the server only once the file reached the port.
#include "labels/EnvioArquivosGrf.h"

#include "LabelFixture.h"
#include "PrinterSimulator.h"
#include "ScopedCurrentFolder.h"
#include "platform/database/Query.h"
#include "session/SharedRoutines.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using norva::test::fileContents;
using norva::test::PrinterSimulator;
using norva::test::ScopedCurrentFolder;

namespace {

// Reads the expected bytes from the demo folder, whose path is built in at compile time through
// the macro.
QByteArray ArquivoDemo(const QString& nome) {
    return fileContents(QStringLiteral(NORVA_DEMO_GRF_DIR "/") + nome);
}

class EnvioArquivosGrfTest : public norva::test::LabelFixture {
protected:
    // The files of the demo plant's package 3 (CONGELADO.GRF, REFRIGERADO.GRF) or 2 (SIF.GRF).
    static QList<ArquivoGrf> arquivos(std::initializer_list<double> ids) {
        // One query per id keeps the list in the order of the ids, which the expected logs and
        // states rely on. Each entry starts chosen (the leading true) and with an empty last text.
        QList<ArquivoGrf> lista;
        for (const double id : ids) {
            norva::Query q;
            q.setSql(QStringLiteral("SELECT G.NOME_ARQUIVO, P.DESCRICAO FROM NORVA_PCP.ARQUIVOS_GRF G "
                                    "JOIN NORVA_PCP.PACOTE_GRF P USING (ID_PACOTE_GRF) "
                                    "WHERE G.ID_ARQUIVOS_GRF = :ID"));
            q.setParam(QStringLiteral("ID"), id);
            q.open();
            lista.append({true, id, q.asString(QStringLiteral("NOME_ARQUIVO")),
                          q.asString(QStringLiteral("DESCRICAO")), QString()});
        }
        return lista;
    }
    // The committed upload records, as seen from another session.
    QString registros() const {
        // One string for the whole table, such as "2|SELO SIF|SIF.GRF|user|ESTACAOTESTE|port",
        // with ";" between records in key order. string_agg gives null for an empty table, which
        // coalesce turns into the empty text that tests compare with QString(). concat_ws skips
        // nulls, so a null column would shorten its record and fail the comparison.
        return value(QStringLiteral(
            "select coalesce(string_agg(concat_ws('|', id_arquivos_grf, descricao_pacote, nome_arquivo, "
            "usuario_impressao, estacao_trabalho, porta_impressao), ';' "
            "order by id_arquivos_grf_impressao), '') from norva_pcp.arquivos_grf_impressao"));
    }
    // The login name as the server sees it, to be compared with the user stored in each upload
    // record.
    QString usuario() const {
        norva::Query q;
        q.setSql(QStringLiteral("SELECT trim(session_user) USUARIO"));
        q.open();
        return q.asString(QStringLiteral("USUARIO"));
    }
    static QStringList estados(const QList<ArquivoGrf>& lista) {
        // Joins the status and the chosen mark, as in "Falhou [x]", so that one comparison checks
        // both for each file.
        QStringList s;
        for (const ArquivoGrf& a : lista)
            s.append(a.status + (a.selecionado ? QStringLiteral(" [x]") : QStringLiteral(" [ ]")));
        return s;
    }
};

TEST_F(EnvioArquivosGrfTest, AFileReachesThePrinterByteForByteAndOnlyThenIsRecorded) {
    PrinterSimulator impressora;
    ScopedCurrentFolder pasta;
    const QString arquivoPorta = pasta.filePath(QStringLiteral("zebra.prn"));
    // The same file goes to a network address and to a path on disk. A null simulator means that
    // the result is read back from the path.
    const struct {
        QString porta;
        PrinterSimulator* simulador;
    } casos[] = {{impressora.address(), &impressora}, {arquivoPorta, nullptr}};
    // Taken before the first upload, this is the lower bound for the dates checked at the end.
    const QDateTime antes = RetornaDataServidor();
    // The dialogs are not cleared between the rounds, so this count is also the index of the
    // current round's dialog: 0, then 1.
    int enviados = 0;
    for (const auto& caso : casos) {
        QList<ArquivoGrf> lista = arquivos({2});
        TEnvioArquivosGrf envio(lista, caso.porta);
        QList<int> avisados;
        // The callback receives the file's position in the list, not its id: file 2 is reported as
        // 0.
        envio.aoEnviarArquivo = [&](int indice) { avisados.append(indice); };
        // The result is the number of files that failed, so 0 means that the chosen file was sent
        // and recorded.
        EXPECT_EQ(envio.envia(), 0);
        // The file as it is, CR LF line ends included and no line end added.
        const QByteArray esperado = ArquivoDemo(QStringLiteral("SIF.GRF"));
        // Without this check an empty demo file would match an empty transmission and the
        // comparison below would prove nothing.
        ASSERT_FALSE(esperado.isEmpty());
        EXPECT_EQ(caso.simulador ? caso.simulador->nextJob() : fileContents(arquivoPorta), esperado);
        EXPECT_EQ(envio.log(), QStringList{QStringLiteral("SUCESSO: Arquivo SIF.GRF OK!")});
        EXPECT_EQ(estados(lista), QStringList{QStringLiteral("Enviado com sucesso! [ ]")});
        EXPECT_EQ(avisados, QList<int>{0});
        EXPECT_EQ(dialogs->texts().value(enviados), QStringLiteral("Procedimento de Envio concluído!"));
        EXPECT_EQ(dialogs->shown.value(enviados).icon, norva::Dialogs::Icon::Information);
        ++enviados;
    }
    // Both records differ only in the port, so the common part is built once and the two ports are
    // appended in the order of sending.
    const QString linha =
        QStringLiteral("2|SELO SIF|SIF.GRF|") + usuario() + QStringLiteral("|ESTACAOTESTE|");
    EXPECT_EQ(registros(), linha + impressora.address() + u';' + linha + arquivoPorta);
    // Dated by the server's clock, as the session reads it.
    norva::Query datas;
    datas.setSql(QStringLiteral("SELECT COUNT(*) N FROM NORVA_PCP.ARQUIVOS_GRF_IMPRESSAO "
                                "WHERE DATA_IMPRESSAO BETWEEN :ANTES AND :DEPOIS"));
    datas.setParam(QStringLiteral("ANTES"), antes);
    // The upper bound is read from the same clock after both uploads. Local time is left out, so a
    // difference between the clocks of workstation and server cannot disturb the count of 2.
    datas.setParam(QStringLiteral("DEPOIS"), RetornaDataServidor());
    datas.open();
    EXPECT_EQ(datas.asInteger(QStringLiteral("N")), 2);
}

TEST_F(EnvioArquivosGrfTest, AFailedFileStaysChosenAndNothingIsRecorded) {
    ScopedCurrentFolder pasta;
    // A workstation that maps no LPT port.
    qputenv("NORVA_SETTINGS", pasta.filePath(QStringLiteral("norva.ini")).toUtf8());
    const QString recusa = QStringLiteral("127.0.0.1:1"); // nobody listens there
    // Three ways to have no usable port: a refused connection, a path in a folder that does not
    // exist, and an LPT name without a mapping. The first two are expected to give the same
    // reason; the third names the port.
    const struct {
        QString porta;
        QString motivo;
    } casos[] = {
        {recusa, QStringLiteral("Acesso Negado")},
        {QStringLiteral("/nao/existe/zebra.prn"), QStringLiteral("Acesso Negado")},
        {QStringLiteral("LPT3"), QStringLiteral("Porta LPT3 não configurada nesta estação!")},
    };
    for (const auto& caso : casos) {
        // Each round starts with no dialogs, so the check below can require exactly one closing
        // dialog although two files failed.
        dialogs->shown.clear();
        QList<ArquivoGrf> lista = arquivos({3, 4});
        TEnvioArquivosGrf envio(lista, caso.porta);
        // A result of 2 shows that the second file is still tried after the first one fails.
        EXPECT_EQ(envio.envia(), 2) << caso.porta.toStdString();
        EXPECT_EQ(envio.log(), (QStringList{QStringLiteral("FALHA: ") + caso.motivo +
                                                QStringLiteral(". Arquivo CONGELADO.GRF"),
                                            QStringLiteral("FALHA: ") + caso.motivo +
                                                QStringLiteral(". Arquivo REFRIGERADO.GRF")}));
        EXPECT_EQ(estados(lista), (QStringList{QStringLiteral("Falhou [x]"), QStringLiteral("Falhou [x]")}));
        EXPECT_EQ(dialogs->texts(),
                  QStringList{QStringLiteral(
                      "Procedimento de Envio concluído com falhas, verifique e tente novamente!")});
        EXPECT_EQ(dialogs->shown.value(0).icon, norva::Dialogs::Icon::Warning);
    }
    // The variable belongs to the whole process, so it is removed before other tests can read it.
    qunsetenv("NORVA_SETTINGS");
    // Checked once after the three ports: six failed uploads, two on each port, must leave the
    // table empty.
    EXPECT_EQ(registros(), QString());
}

TEST_F(EnvioArquivosGrfTest, AnUploadTheServerCouldNotRecordStaysChosenToBeSentAgain) {
    PrinterSimulator impressora;
    QList<ArquivoGrf> lista = arquivos({2});
    // Taking away the insert right makes the recording fail while the port still works, which
    // separates the two halves of an upload.
    db->exec(QStringLiteral("revoke insert on norva_pcp.arquivos_grf_impressao from norva_user"));
    TEnvioArquivosGrf envio(lista, impressora.address());
    // The printer has the whole file, yet the upload counts as failed because it has no record.
    EXPECT_EQ(envio.envia(), 1);
    EXPECT_EQ(impressora.nextJob(), ArquivoDemo(QStringLiteral("SIF.GRF")));
    ASSERT_EQ(envio.log().size(), 1);
    // Only the two ends of the line are compared; the reason between them is left open and is
    // printed if the check fails.
    EXPECT_TRUE(envio.log().at(0).startsWith(QStringLiteral("FALHA: "))) << envio.log().at(0).toStdString();
    EXPECT_TRUE(envio.log().at(0).endsWith(QStringLiteral(". Arquivo SIF.GRF")));
    EXPECT_EQ(estados(lista), QStringList{QStringLiteral("Falhou [x]")});

    db->exec(QStringLiteral("grant insert on norva_pcp.arquivos_grf_impressao to norva_user"));
    // The same object and list are used again. The file is still chosen, so it goes out a second
    // time without being selected anew.
    EXPECT_EQ(envio.envia(), 0);
    EXPECT_EQ(impressora.nextJob(), ArquivoDemo(QStringLiteral("SIF.GRF")));
    // Two transmissions leave one record, since the first attempt stored nothing.
    EXPECT_EQ(value(QStringLiteral("select count(*) from norva_pcp.arquivos_grf_impressao")),
              QStringLiteral("1"));
}

TEST_F(EnvioArquivosGrfTest, SendingAgainResendsOnlyTheFilesThatFailed) {
    PrinterSimulator impressora;
    QList<ArquivoGrf> lista = arquivos({3, 4});
    // The content is kept so that the row can be put back later. The list was read before the
    // deletion, so it still names file 4 when the row is gone.
    const QString refrigerado =
        value(QStringLiteral("select arquivo from norva_pcp.arquivos_grf where id_arquivos_grf = 4"));
    exec(QStringLiteral("delete from norva_pcp.arquivos_grf where id_arquivos_grf = 4"));
    TEnvioArquivosGrf envio(lista, impressora.address());
    // The file before the missing one is sent normally; a failure affects only its own entry.
    EXPECT_EQ(envio.envia(), 1);
    EXPECT_EQ(envio.log(),
              (QStringList{QStringLiteral("SUCESSO: Arquivo CONGELADO.GRF OK!"),
                           QStringLiteral("FALHA: Arquivo excluído do servidor. Arquivo REFRIGERADO.GRF")}));
    EXPECT_EQ(estados(lista),
              (QStringList{QStringLiteral("Enviado com sucesso! [ ]"), QStringLiteral("Falhou [x]")}));
    // The missing file must not produce an empty or partial job, so the simulator may hold just
    // the first one.
    EXPECT_EQ(impressora.receivedJobs(), QList<QByteArray>{ArquivoDemo(QStringLiteral("CONGELADO.GRF"))});

    // The row returns under its old id 4, which is what the entry in the list refers to.
    exec(QStringLiteral(
             "insert into norva_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) "
             "values (4, 3, 'REFRIGERADO.GRF', :arquivo)"),
         {{QStringLiteral("arquivo"), refrigerado}});
    EXPECT_EQ(envio.envia(), 0);
    // The log starts over with each call: the success line of the first round is gone, and
    // CONGELADO.GRF, no longer chosen, adds no new one.
    EXPECT_EQ(envio.log(), QStringList{QStringLiteral("SUCESSO: Arquivo REFRIGERADO.GRF OK!")});
    EXPECT_EQ(estados(lista), (QStringList{QStringLiteral("Enviado com sucesso! [ ]"),
                                           QStringLiteral("Enviado com sucesso! [ ]")}));
    // receivedJobs() hands over the jobs since the previous call, so a repeated CONGELADO.GRF
    // would show up here as an extra job.
    EXPECT_EQ(impressora.receivedJobs(), QList<QByteArray>{ArquivoDemo(QStringLiteral("REFRIGERADO.GRF"))});
    // Over both rounds each file is recorded once, in the order in which the files succeeded.
    EXPECT_EQ(value(QStringLiteral("select string_agg(nome_arquivo, ',' order by id_arquivos_grf_impressao) "
                                   "from norva_pcp.arquivos_grf_impressao")),
              QStringLiteral("CONGELADO.GRF,REFRIGERADO.GRF"));
}

TEST_F(EnvioArquivosGrfTest, TheGenericPortFailsEveryFileEachWithItsDialog) {
    ScopedCurrentFolder pasta;
    // Both spellings are tried because the name has to be recognised whatever its case.
    for (const QString& porta : {QStringLiteral("GENERIC"), QStringLiteral("generic")}) {
        dialogs->shown.clear();
        QList<ArquivoGrf> lista = arquivos({3, 4});
        TEnvioArquivosGrf envio(lista, porta);
        EXPECT_EQ(envio.envia(), 2);
        // The message repeats the port as it was given, so the second round expects "(generic)" in
        // lower case.
        const QString invalida = QStringLiteral("Porta inválida! (") + porta + u')';
        // Three dialogs for two files: one error for each file, then the closing warning. A
        // refused connection, in contrast, shows the closing one alone.
        EXPECT_EQ(
            dialogs->texts(),
            (QStringList{
                invalida, invalida,
                QStringLiteral("Procedimento de Envio concluído com falhas, verifique e tente novamente!")}));
        EXPECT_EQ(dialogs->shown.value(0).icon, norva::Dialogs::Icon::Error);
        EXPECT_EQ(envio.log(),
                  (QStringList{
                      QStringLiteral("FALHA: ") + invalida + QStringLiteral(". Arquivo CONGELADO.GRF"),
                      QStringLiteral("FALHA: ") + invalida + QStringLiteral(". Arquivo REFRIGERADO.GRF")}));
        EXPECT_EQ(estados(lista), (QStringList{QStringLiteral("Falhou [x]"), QStringLiteral("Falhou [x]")}));
        // A name without a folder could also be taken as a file in the current folder. The absence
        // of such a file shows that the port was turned away before anything was opened.
        EXPECT_FALSE(QFile::exists(pasta.filePath(porta)));
    }
    EXPECT_EQ(registros(), QString());
}

TEST_F(EnvioArquivosGrfTest, WithNoFileChosenNothingIsSent) {
    ScopedCurrentFolder pasta;
    const QString porta = pasta.filePath(QStringLiteral("zebra.prn"));
    QList<ArquivoGrf> lista = arquivos({3, 4});
    for (ArquivoGrf& a : lista)
        a.selecionado = false;
    TEnvioArquivosGrf envio(lista, porta);
    // The value -1 sets "nothing was chosen" apart from 0, which means that no file failed.
    EXPECT_EQ(envio.envia(), -1);
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("É Necessário selecionar ao menos um arquivo!")});
    EXPECT_EQ(dialogs->shown.value(0).icon, norva::Dialogs::Icon::Warning);
    EXPECT_TRUE(envio.log().isEmpty());
    // The port would be a new file in this folder, so its absence shows that the port was not even
    // opened.
    EXPECT_FALSE(QFile::exists(porta));
    EXPECT_EQ(registros(), QString());
}

TEST_F(EnvioArquivosGrfTest, ABigFileOnASlowPortArrivesWholeWhileItKeepsMoving) {
    // 120 KB of graphics to a port that takes 10 KB a second: the transfer lasts longer than a printer
    // step may wait, yet it never stops moving.
    const QByteArray conteudo = "~DGR:LENTO.GRF,61440,32," + QByteArray(122880, 'F');
    exec(QStringLiteral(
             "insert into norva_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) "
             "values (90, 2, 'LENTO.GRF', :arquivo)"),
         {{QStringLiteral("arquivo"), QString::fromLatin1(conteudo)}});
    QTemporaryDir pasta;
    const QByteArray porta = pasta.filePath(QStringLiteral("zebra-lenta")).toLocal8Bit();
    // A named pipe stands in for the port: it holds little, so the sender has to wait whenever the
    // reader falls behind.
    ASSERT_EQ(::mkfifo(porta.constData(), 0600), 0);
    // With O_NONBLOCK the reading end opens at once, although nobody writes yet; a blocking open
    // would hang here, before the sender starts. It also means that the sender finds a reader when
    // it opens the port.
    const int leitor = ::open(porta.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(leitor, 0);
    QByteArray recebido;
    // The thread appends to recebido by reference, so the test must not look at it before the
    // join.
    std::thread impressoraLenta([leitor, &recebido] {
        // The 122904 bytes, header included, need at least 121 reads of up to 1024 bytes with a
        // 100 ms pause after each, about 12 seconds. The 60 second limit ends the thread if the
        // sender never comes or stalls.
        const QDeadlineTimer limite(60000);
        char bloco[1024];
        while (!limite.hasExpired()) {
            pollfd espera{leitor, POLLIN, 0};
            ::poll(&espera, 1, 100);
            // A result of 0 means that no writer has the pipe open, which is true before the
            // sender arrives as well as after it leaves. Only data already received tells the two
            // apart. A negative result, such as an open pipe with nothing in it, just leads to
            // another round.
            const ssize_t lido = ::read(leitor, bloco, sizeof bloco);
            if (lido > 0) {
                recebido.append(bloco, lido);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            } else if (lido == 0 && !recebido.isEmpty()) {
                break; // the sender closed the port
            }
        }
    });
    QList<ArquivoGrf> lista = arquivos({90});
    TEnvioArquivosGrf envio(lista, QString::fromLocal8Bit(porta));
    // The result is kept and checked after the join: leaving the test with the thread still
    // joinable would end the whole process.
    const int falhas = envio.envia();
    impressoraLenta.join();
    ::close(leitor);
    EXPECT_EQ(falhas, 0) << envio.log().join(u'|').toStdString();
    // The size comes first because it gives a short, readable message when data is lost. The
    // content is compared as a plain bool, so a mismatch does not print 120 KB.
    EXPECT_EQ(recebido.size(), conteudo.size());
    EXPECT_TRUE(recebido == conteudo) << "the file as it is";
    EXPECT_EQ(envio.log(), QStringList{QStringLiteral("SUCESSO: Arquivo LENTO.GRF OK!")});
}

} // namespace
