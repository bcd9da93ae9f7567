// The print steps of the label generator: the request rendered with its layout and sent to the
// printer port or the spooler.
#include "ErroImpressao.h"
#include "EtiquetaZPL.h"
#include "GeraEtiquetaTesteira.h"
#include "LayoutRegistro.h"
#include "PortaImpressora.h"
#include "ProgramaEtiqueta.h"
#include "SaidaImpressora.h"
#include "Spooler.h"
#include "VocabularioEtiqueta.h"
#include "platform/core/EventGuard.h"
#include "platform/database/DisplayFormat.h"
#include "platform/database/NamedParameters.h"
#include "platform/database/Query.h"
#include "session/SharedRoutines.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

constexpr int kFonteLayout = 20;
constexpr int kFonteImpressao = 9;

QString Id(double id) {
    return QString::number(id, 'g', 15);
}

// A new print file of a box in the user's own folder (mode 0700), created exclusively: nobody else
// can plant a file or a link where it goes.
void CriaArquivoImpressao(QTemporaryFile& arquivo, const QString& numeroCaixa) {
    const QString pasta =
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/NORVA/");
    QDir().mkpath(pasta);
    // Applied on each call, so a folder that already existed is narrowed to its owner as well.
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A box number never leaves the folder.
    arquivo.setFileTemplate(pasta + QStringLiteral("etiqueta_") + QString(numeroCaixa).replace(u'/', u'_') +
                            QStringLiteral("_XXXXXX"));
    // Opening replaces the six X's with characters that make the name unique: box 12/34 gives
    // etiqueta_12_34_ and six characters, and two prints of one box get separate files.
    if (!arquivo.open())
        throw ErroImpressao(arquivo.errorString());
}

// Writes the lines as ANSI text, each with its line end. The error is read after close() because
// buffered text may reach the disk only there, and a full disk would otherwise pass unseen.
// Closing keeps the file, which the caller's QTemporaryFile removes when it goes out of scope.
void GravaArquivoImpressao(QTemporaryFile& saida, const QStringList& linhas) {
    for (const QString& linha : linhas)
        saida.write(TextoAnsi(linha) + kFimDeLinha);
    saida.close();
    if (saida.error() != QFileDevice::NoError)
        throw ErroImpressao(saida.errorString());
}

} // namespace

// Opens the request's first or second layout and prints by its kind: NOVO_LAYOUT 1 is a template,
// any other value a record layout. The result also stays in etiquetaImpressa. A layout that is not
// found shows its message and throws Abort, so false comes only from the two print methods.
bool TGeraEtiquetaTesteira::ImprimeEtiqueta(bool secundaria) {
    const double idLayout = secundaria ? etiqueta.idLayoutImpressaoSecundaria : etiqueta.idLayoutImpressao;
    // A second layout of 0 means the request has no second label, which counts as printed; a first
    // layout of 0 is looked up like any other.
    if (secundaria && idLayout == 0) {
        etiquetaImpressa = true;
        return true;
    }
    norva::Query layout(dataBaseNameThread);
    AbreLayoutEtiqueta(layout, idLayout);
    if (layout.isEmpty()) {
        Mensagem(QStringLiteral("Verifique a existência do Layout Informado(") + Id(idLayout) +
                     QStringLiteral(")!"),
                 kFonteLayout, true);
        throw norva::Abort();
    }
    etiquetaImpressa = layout.asInteger(QStringLiteral("NOVO_LAYOUT")) == 1
                           ? ImprimeEtiquetaModelo(idLayout, layout)
                           : ImprimeEtiquetaRegistro(idLayout, layout);
    return etiquetaImpressa;
}

// Fills and sends the template labels. A failure caught here shows its message and returns false;
// this method does not undo the lot itself, as the record print does.
bool TGeraEtiquetaTesteira::ImprimeEtiquetaModelo(double idLayout, const norva::Query& layout) {
    try {
        TParametrosEtiquetaList parametros;
        const QStringList declarados =
            norva::parseNamedParameters(layout.asString(QStringLiteral("SQL"))).names;
        MontaParametrosEtiqueta(parametros, etiqueta, TTipoLayout::Modelo, declarados,
                                quantidadeEtiquetasInternas);
        TomaTravaImpressora(); // template labels always go to a port
        // The empty resolution makes MontaEtiquetasZPL read the workstation's own.
        return ImprimeEtiquetaZPL(parametros, etiqueta.portaImpressora, etiqueta.sqlFixaImpressao, QString(),
                                  idLayout,
                                  [this](const QString& programa, int dpi) { Impressa(programa, dpi); });
    } catch (const std::exception& e) {
        Mensagem(norva::messageOf(e), kFonteLayout, true);
        return false;
    }
}

// Prints a record layout along one of three paths: straight to the port when Impressaodll is set,
// or through a print file to the spooler or to the port. A failure on these paths undoes the
// label's lot, with a reason that starts with 02 for no data, 03 for an exception and 04 for a
// file that could not be sent.
bool TGeraEtiquetaTesteira::ImprimeEtiquetaRegistro(double idLayout, const norva::Query& layout) {
    bool impressa = false;
    QTemporaryFile arquivo; // removed when the print is over
    try {
        CriaArquivoImpressao(arquivo, etiqueta.numeroCaixa);
        if (layout.asInteger(QStringLiteral("ATIVO")) == 0) {
            Mensagem(QStringLiteral("O Layout Informado(") + Id(idLayout) +
                         QStringLiteral(") encontra-se inativo! Por favor, verifique!"),
                     kFonteLayout, true);
            throw norva::Abort();
        }

        norva::Query dados(dataBaseNameThread);
        norva::Query gerada(dataBaseNameThread);
        AbreConsultasRegistro(dados, gerada, etiqueta, layout, Impressaodll);
        const QStringList declarados = dados.paramNames();

        if (gerada.isEmpty()) {
            QString mensagem = QStringLiteral("Etiqueta não impressa, faça a pesagem novamente.Layout (") +
                               Id(idLayout) + QStringLiteral(") ! Parametros: ");
            // Lists each declared parameter with its value, so the operator's message and the undo
            // reason show which input found no row.
            for (const QString& nome : declarados)
                mensagem += NomeNoLayout(dados.text(), nome) + QStringLiteral(" = ") +
                            norva::displayTextOf(dados.param(nome)) + u'\r';
            mensagem += QStringLiteral("Total parametros: ") + QString::number(declarados.size());
            Mensagem(mensagem, kFonteLayout, true);
            DesfazLoteEtiqueta(QStringLiteral("02-") + mensagem);
        } else if (Impressaodll) {
            TomaTravaImpressora();
            const QString programa = ProgramaRegistro(gerada, true);
            EnviaImpressora(programa, etiqueta.portaImpressora);
            impressa = true;
            Impressa(programa);
        } else {
            const QStringList linhas = LinhasArquivoImpressao(gerada);
            GravaArquivoImpressao(arquivo, linhas);
            // The spooler returns 0 for success and the port returns true for failure; both are
            // turned into one flag. The empty name selects the default printer.
            const bool falhou = etiqueta.usaSpoolImpressora
                                    ? ImprimeArquivoSpooler(arquivo.fileName(), QString()) != 0
                                    : ImprimeArquivoPorta(arquivo.fileName(), etiqueta.portaImpressora);
            if (falhou)
                DesfazLoteEtiqueta(QStringLiteral("04-Falha na impressão"));
            else
                Impressa(linhas.join(QString()));
            impressa = !falhou;
        }
    } catch (const std::exception& e) {
        const QString mensagem =
            QStringLiteral("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r") +
            layout.asString(QStringLiteral("ID_LAYOUT_EXP")) + QStringLiteral(" - ") +
            layout.asString(QStringLiteral("DESCRICAO")) + QStringLiteral("!\r\r") + norva::messageOf(e);
        Mensagem(mensagem, kFonteImpressao, true);
        DesfazLoteEtiqueta(QStringLiteral("03-") + mensagem);
        impressa = false;
    }
    // The steps below stand outside the try, so they also follow a failed print whose undo went
    // through.
    if (idLayout != 0)
        AtualizaUsoLayout(dataBaseNameThread, idLayout);
    if (etiqueta.setaImpressaoClassificacaoFinalRastreabilidade && !etiqueta.cracha.trimmed().isEmpty())
        MarcaSegundaViaAbate(etiqueta);
    return impressa;
}

// Sends a print file to a port and returns true on failure, the opposite of the print methods
// above. disparaSomErro carries the result while the method runs: falha shows a message and raises
// it.
bool TGeraEtiquetaTesteira::ImprimeArquivoPorta(const QString& arquivo, const QString& porta) {
    disparaSomErro = false;
    if (!QFile::exists(arquivo))
        return true;
    const auto falha = [this](const QString& mensagem) {
        Mensagem(mensagem, kFonteImpressao, true);
        disparaSomErro = true;
    };

    QByteArray texto;
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly)) {
        falha(QStringLiteral("Problemas ao acessar o arquivo de impressão \"") + arquivo +
              QStringLiteral("\"!"));
    } else {
        texto = entrada.readAll();
        if (entrada.error() != QFileDevice::NoError) {
            // A partial label is not a label.
            falha(QStringLiteral("Problemas ao ler o arquivo de impressão \"") + arquivo +
                  QStringLiteral("\"!"));
            return disparaSomErro;
        }
        // The file's line ends are dropped and its text goes out as one line: "^XA\r\n^XZ\r\n"
        // becomes "^XA^XZ", and a single kFimDeLinha is added at the port.
        texto.replace('\r', QByteArray()).replace('\n', QByteArray());
    }
    // Also reached after a failed open, when the flag is already true; in neither case is the
    // printer lock taken.
    if (texto.isEmpty())
        return disparaSomErro;

    TomaTravaImpressora();
    try {
        // The name GENERIC, in any letter case, goes to the raw spooler instead of being opened as
        // a port.
        if (porta.toUpper() == QStringLiteral("GENERIC")) {
            ImprimeSpoolerRaw(porta, TextoDeAnsi(texto));
            return disparaSomErro;
        }
        TPortaImpressora saida(porta);
        if (!saida.abre()) {
            falha(QStringLiteral("Problemas ao abrir a porta ") + porta + QStringLiteral(" da impressora !"));
            return disparaSomErro;
        }
        if (!saida.escreve(texto + kFimDeLinha))
            falha(QStringLiteral("Problemas ao enviar dados para a impressora !"));
        // The port is closed after a failed write too, so both messages may be shown for one
        // label.
        if (!saida.fecha())
            falha(QStringLiteral("Problemas ao fechar a conexão com a impressora !"));
    } catch (const PortaRecusada& e) {
        // This exception carries the operator's text; the handler below puts a general message in
        // place of other texts, so it must stay second.
        falha(QString::fromStdString(e.what()));
    } catch (const std::exception&) {
        falha(QStringLiteral("Problemas ao abrir conexão com a porta ") + porta +
              QStringLiteral(" da impressora !"));
    }
    return disparaSomErro;
}

// Hands a print file to the spooler as one raw job and returns 0, or the technical code of the
// step that failed. inicia, escreve and conclui run in that order, and the first failure ends the
// method with its message.
int TGeraEtiquetaTesteira::ImprimeArquivoSpooler(const QString& arquivo, const QString& impressora) {
    const QString destino = impressora.isEmpty() ? Spooler::destinoPadrao() : impressora;
    if (destino.isEmpty() || !Spooler::destinoExiste(destino)) {
        Mensagem(QStringLiteral(
                     "Impressora Padrão não localizada !\rCaso não exista impressora Padrão Instale uma ou "
                     "use impressão diretamente para porta da Impressora selecionando por exemplo a "
                     "porta \"LPT1\"!"),
                 kFonteImpressao, true);
        return Spooler::kDestinoNaoEncontrado;
    }
    const auto falha = [this](const QString& mensagem, int codigo) {
        Mensagem(mensagem + QStringLiteral("\r\rCódigo Técnico do Erro => ") + QString::number(codigo),
                 kFonteImpressao, true);
        return codigo;
    };
    Spooler::TrabalhoRaw trabalho(destino);
    if (!trabalho.inicia(QFileInfo(arquivo).fileName()))
        return falha(QStringLiteral("Problemas ao adicionar a impressão na fila de Impressão!"),
                     trabalho.erro());
    QFile entrada(arquivo);
    // The code reported here is a QFile error number, while the other job failures report the
    // job's own.
    if (!entrada.open(QIODevice::ReadOnly))
        return falha(QStringLiteral("Problemas ao transferir dados da impressão para fila de Impressão!"),
                     int(entrada.error()));
    if (!trabalho.escreve(entrada.readAll()))
        return falha(QStringLiteral("Problemas ao transferir dados da impressão para fila de Impressão!"),
                     trabalho.erro());
    if (!trabalho.conclui())
        return falha(QStringLiteral("Problemas ao escalonar impressão na fila de Impressão!"),
                     trabalho.erro());
    return 0;
}

// Tells the screen about a label that was sent; without a screen it returns before the
// workstation's resolution is queried.
void TGeraEtiquetaTesteira::Impressa(const QString& programa, int dpi) {
    if (!etiqueta.Tela)
        return;
    // Record layouts have no resolution of their own: they print at the workstation's.
    const int pontos = dpi > 0 ? dpi : DpiDaResolucao(ResolucaoEstacao());
    // `programa` is captured by reference, so the call must finish before this method returns.
    NaTela([&programa, pontos](TTelaEtiqueta& tela) { tela.EtiquetaImpressa(programa, pontos); });
}

// Marks the box as a second copy, then records the reason and the station for the lot the request
// named, not for a lot generated in this run.
void TGeraEtiquetaTesteira::RegistraSegundaVia() {
    MarcaSegundaVia(1);
    norva::Query segundaVia(dataBaseNameThread);
    segundaVia.addLine(QStringLiteral("/*PRG #8214*/"));
    segundaVia.addLine(QStringLiteral(
        "INSERT INTO NORVA_PCP.SEGUNDA_VIA (ID_LOTE_ENTRADA, ID_MOTIVO_SEGUNDA_VIA, ESTACAO)"));
    segundaVia.addLine(QStringLiteral("VALUES (:ID_LOTE_ENTRADA, :ID_MOTIVO_SEGUNDA_VIA, :ESTACAO)"));
    segundaVia.setParam(QStringLiteral("ID_LOTE_ENTRADA"), etiqueta.idLoteEntrada);
    segundaVia.setParam(QStringLiteral("ID_MOTIVO_SEGUNDA_VIA"), etiqueta.idMotivoSegundaVia);
    segundaVia.setParam(QStringLiteral("ESTACAO"), etiqueta.nomeTerminal);
    segundaVia.execSql();
}

void TGeraEtiquetaTesteira::MarcaSegundaVia(int valor) {
    norva::Query marca(dataBaseNameThread);
    marca.addLine(QStringLiteral("/*PRG #8214*/"));
    marca.addLine(QStringLiteral("UPDATE norva_pcp.lote_entrada SET segunda_via = :segunda_via"));
    marca.addLine(QStringLiteral(" WHERE numero_caixa = :numero_caixa"));
    marca.setParam(QStringLiteral("segunda_via"), valor);
    marca.setParam(QStringLiteral("numero_caixa"), etiqueta.numeroCaixa);
    marca.execSql();
}
