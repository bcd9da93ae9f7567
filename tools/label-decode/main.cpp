// For technicians: "why was this box refused?". Cuts a label code with the plant's bar-code layout
// for its length, or reads it as a GS1 element string or Digital Link URI, and prints every field; given a
// returns entry and a report item it also runs the reading's checks against them, in a transaction that is
// rolled back, and prints what the reading would register or the message it would show.
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "returns/reading/DecodificacaoEtiqueta.h"
#include "returns/reading/EtiquetaGs1.h"
#include "returns/reading/LeituraEtiqueta.h"
#include "returns/reading/ParametroCodigoBarras.h"
#include "returns/reception/ContextoRecepcao.h"
#include "session/SharedRoutines.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <functional>
#include <libpq-fe.h>

namespace {

// Carriage returns, line feeds and GS1 group separators written as \r, \n and <GS>, on one line.
QString visivel(QString texto) {
    // The code and messages may hold these characters; written out, they cannot break the
    // one-line-per-field output.
    return texto.replace(u'\r', QStringLiteral("\\r"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(QChar(0x1D), QStringLiteral("<GS>"));
}

// Names are padded to 16 characters so that the values line up in a column.
void linha(const char* nome, const QString& valor) {
    std::printf("%-16s %s\n", nome, qPrintable(valor));
}

// A field's value, or the reading's refusal of it.
void campo(const char* nome, const std::function<QString()> valor) {
    // Only the reading's own refusal is caught, so one bad field does not stop the fields after
    // it. Other exceptions go on to main and end the run with code 1.
    try {
        // The value is computed here, inside the try; passed as a ready string, it would throw
        // before this function was entered.
        linha(nome, valor());
    } catch (const RecusaLeitura& recusa) {
        linha(nome, QStringLiteral("refused: ") + visivel(recusa.texto));
    }
}

// An empty optional is reported as a field the layout lacks, which differs from a refused one:
// that arrives as an exception and is printed by campo.
QString data(const std::optional<QDate>& d) {
    return d ? d->toString(Qt::ISODate) : QStringLiteral("(not in the layout)");
}

// Fixed notation with three decimals unless told otherwise: 12.5 becomes "12.500", and with 0
// decimals 12 becomes "12".
QString numero(double valor, int decimais = 3) {
    return QString::number(valor, 'f', decimais);
}

void imprimeCampos(const QString& codigo, const ParametroCodigoBarras& layout, bool imprimeEmpresa) {
    using namespace DecodificacaoEtiqueta;
    // The raw cuts come first, so the technician can compare them with the decoded values below.
    // Layout positions count from 1 and mid() from 0: position 5 with 3 characters takes indexes 4
    // to 6. A position of 0 is read as 1, and a cut past the end of the code prints short or
    // empty.
    for (const auto& [coluna, c] : layout.campos())
        std::printf("  %-16s position %2d, %2d characters: \"%s\"\n", qPrintable(coluna), c.posicao,
                    c.qtdDigitos, qPrintable(codigo.mid(qMax(c.posicao, 1) - 1, c.qtdDigitos)));
    // Worked out once, because the net weight and both tares are decoded with the same number of
    // decimals.
    const int decimais = Decimais(codigo, layout);
    // Taken once so that the three date fields are decoded against the same day, even when the run
    // crosses midnight.
    const QDate hoje = QDate::currentDate();
    campo("box number", [&] { return NumeroCaixa(codigo, layout, imprimeEmpresa); });
    campo("EAN", [&] {
        const QString ean = Ean(codigo, layout);
        // An empty EAN is not a refusal, so it gets its own text instead of a blank value.
        return ean.isEmpty() ? QStringLiteral("(none: the product cannot be found by EAN)") : ean;
    });
    linha("decimals", QString::number(decimais));
    campo("net weight", [&] { return numero(Peso(codigo, layout, decimais)); });
    campo("quantity", [&] {
        const std::optional<double> q = Quantidade(codigo, layout);
        return q ? numero(*q, 0) : QStringLiteral("(not in the layout)");
    });
    // Runs inside the functions given to campo below, so a refusal thrown by Tara is printed on
    // that tare's own line. The description is passed along with the column name.
    const auto tara = [&](const char* coluna, const char* descricao) {
        const std::optional<double> t =
            Tara(codigo, layout, QLatin1String(coluna), decimais, QLatin1String(descricao));
        // No value here means that the product's own tare applies, not that the tare is zero; a
        // zero in the label prints as "0.000".
        return t ? numero(*t) : QStringLiteral("(not in the layout: the product's)");
    };
    campo("packaging tare", [&] { return tara("TARA_EMBALAGEM", "Tara Embalagem"); });
    campo("box tare", [&] { return tara("TARA_CAIXA", "Tara Caixa"); });
    campo("production date",
          [&] { return data(Data(codigo, layout, QStringLiteral("DATA_PRODUCAO"), hoje)); });
    campo("validity date", [&] { return data(Data(codigo, layout, QStringLiteral("DATA_VALIDADE"), hoje)); });
    campo("slaughter date", [&] { return data(Data(codigo, layout, QStringLiteral("DATA_ABATE"), hoje)); });
}

// Every identifier of a GS1 code with its name and value, then the reading's fields that the
// company's identifiers take from it.
void imprimeGs1(const Gs1ElementString& es, const MapeamentoGs1& mapeamento) {
    // Each line shows the raw value first and then its meaning when there is one: "240531" with a
    // decoded date becomes "240531 = 2024-05-31", and a weight gets its kilos. Other identifiers
    // print the raw text alone.
    for (const Gs1Campo& c : es.campos) {
        QString valor = es.valor(c).toString();
        if (c.data.isValid())
            valor += QStringLiteral(" = ") + c.data.toString(Qt::ISODate);
        else if (c.identificador->formato == Gs1Formato::Peso)
            valor += QStringLiteral(" = ") + numero(c.quilos) + QStringLiteral(" kg");
        // The parentheses are the usual printed form of an identifier; a four-digit one such as
        // "(3102)" just fills the six-character column.
        const QString ai = u'(' + es.identificador(c).toString() + u')';
        std::printf("  %-6s %-24s %s\n", qPrintable(ai), c.identificador->titulo, qPrintable(valor));
    }
    // The loop above shows what the code holds; this shows what the reading takes from it, which
    // depends on the identifiers chosen for the company.
    const EtiquetaGs1 etiqueta = mapeamento.etiqueta(es);
    // Tells two kinds of absence apart. The identifier is tested first: without one the column
    // cannot be read from any code, while an identifier with an empty value means that this code
    // lacks it.
    const auto texto = [&](const char* coluna, const QString& valor) {
        const QString ai = mapeamento.identificador(QLatin1String(coluna));
        return ai.isEmpty()      ? QStringLiteral("(no identifier chosen)")
               : valor.isEmpty() ? QStringLiteral("(not in the code: %1)").arg(ai)
                                 : valor;
    };
    // An empty optional becomes an empty string, which texto reports as not in the code.
    const auto opcional = [&](const char* coluna, const std::optional<QString>& valor) {
        return texto(coluna, valor.value_or(QString()));
    };
    const auto dataGs1 = [](const std::optional<QDate>& d) {
        return d ? std::optional(d->toString(Qt::ISODate)) : std::nullopt;
    };
    // Formatted before the emptiness test, so a quantity of 0 becomes "0" and is printed as a
    // value, not as missing.
    const auto numeroGs1 = [](const std::optional<double>& n, int decimais) {
        return n ? std::optional(numero(*n, decimais)) : std::nullopt;
    };
    // The column names must be those the mapping knows, since texto looks up the identifier by
    // them.
    linha("box number", texto("NUMERO_CAIXA", etiqueta.numeroCaixa));
    linha("GTIN", texto("EAN13", etiqueta.gtin));
    linha("SIF", texto("CODIGO_SIF", etiqueta.sif));
    linha("pallet SSCC", texto("SSCC", etiqueta.sscc));
    linha("net weight", opcional("PESO_LIQUIDO", numeroGs1(etiqueta.peso, 3)));
    linha("quantity", opcional("QUANTIDADE", numeroGs1(etiqueta.quantidade, 0)));
    linha("production date", opcional("DATA_PRODUCAO", dataGs1(etiqueta.producao)));
    linha("validity date", opcional("DATA_VALIDADE", dataGs1(etiqueta.validade)));
    linha("slaughter date", opcional("DATA_ABATE", dataGs1(etiqueta.abate)));
}

// The reading's checks of `codigo` for report item `item` of returns entry `lote`.
void confere(const QString& codigo, double empresa, double lote, double item, const QString& estacao,
             norva::ScriptedDialogs& dialogs) {
    ContextoRecepcao contexto;
    // The context is loaded before the record and the reading are built on it, and before its
    // report item is used to fill the fields below.
    contexto.Carrega(empresa, lote, item, estacao);
    RegistroItemDevolucao registro(contexto);
    LeituraEtiqueta leitura(contexto, registro);
    // Takes the place of the operator's entry: the SIF, return reason and product come from the
    // report item, the destination and the warehouse from the loaded context.
    CamposLeitura campos;
    campos.item.formaEntrada = u'L';
    campos.item.sif = contexto.itemBoletim.asString(QStringLiteral("CODIGO_SIF"));
    campos.item.motivo = contexto.itemBoletim.asString(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"));
    campos.item.destino = contexto.Q_Destino.value(QStringLiteral("Código"));
    campos.item.almoxarifado = contexto.almoxarifadoPadrao;
    campos.codigoProduto = contexto.itemBoletim.asString(QStringLiteral("CODIGO_PRODUTO"));
    // Hands the reading a copy of the fields whenever it asks. The capture is by reference, so
    // campos has to stay alive while the reading is used.
    leitura.campos = [&campos] { return campos; };
    // Printed before the checks run, so the values they worked with are visible even when the
    // label is refused.
    std::printf("checks for entry %s, report item %s (SIF %s, destination %s, warehouse %s, product %s):\n",
                qPrintable(QString::number(lote)), qPrintable(QString::number(item)),
                qPrintable(campos.item.sif), qPrintable(campos.item.destino.toString()),
                qPrintable(campos.item.almoxarifado), qPrintable(campos.codigoProduto));
    try {
        // Two stages: the reading decodes and checks the code, then the record checks the item
        // that came out of it. "accepted" is printed only when neither stops with an exception.
        const ItemLido lido = leitura.Confere(codigo);
        registro.ConfereLeitura(lido);
        const ItemDigitado& i = lido.item;
        linha("accepted",
              QStringLiteral("box %1, product %2").arg(i.numeroCaixa).arg(lido.sequencialProduto));
        linha("net weight", numero(i.peso));
        linha("quantity", numero(i.quantidade, 0));
        linha("tares", QStringLiteral("packaging %1, box %2, total %3")
                           .arg(numero(i.v_tara_embalagem), numero(i.v_tara_caixa), numero(i.v_tara_total)));
        // A null QDate converts to an empty string, so a date that was not filled in prints as
        // nothing after its name.
        linha("dates", QStringLiteral("production %1, slaughter %2, validity %3")
                           .arg(i.dataProducao.toString(Qt::ISODate), i.dataAbate.toString(Qt::ISODate),
                                i.dataValidade.toString(Qt::ISODate)));
    } catch (const norva::Abort&) {
        // The exception is not read for a message; the texts come from the scripted dialogs, which
        // hold what would have been shown. Other exceptions pass through to main.
        for (const QString& texto : dialogs.texts())
            linha("refused", visivel(texto));
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("norva-label-decode"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Cuts a label code with the plant's bar-code layout for its length, or reads a GS1 code (an\n"
        "element string, where <GS> or the workstation's substitute stands for the group separator, or a\n"
        "Digital Link URI), and prints each field. With --lot and --item it also runs\n"
        "the reading's checks for that report item and prints what would be registered or the exact\n"
        "message (\\r and \\n written out); nothing is written to the database."));
    parser.addHelpOption();
    const QCommandLineOption conninfo(QStringLiteral("conninfo"),
                                      QStringLiteral("libpq connection string of the plant's database."),
                                      QStringLiteral("text"), QString());
    const QCommandLineOption lote(QStringLiteral("lot"), QStringLiteral("Returns entry (ID_LOTE_DEVOLUCAO)."),
                                  QStringLiteral("id"));
    const QCommandLineOption item(QStringLiteral("item"),
                                  QStringLiteral("Report item (ID_BOLETIM_OCORRENCIA_DEV_ITEM)."),
                                  QStringLiteral("id"));
    const QCommandLineOption estacao(
        QStringLiteral("workstation"),
        QStringLiteral(
            "Workstation whose parameters apply: its scanners' group separator substitute and the\n"
            "checks (default: this one)."),
        QStringLiteral("name"));
    parser.addOptions({conninfo, lote, item, estacao});
    parser.addPositionalArgument(QStringLiteral("company"), QStringLiteral("Company code."));
    parser.addPositionalArgument(QStringLiteral("code"), QStringLiteral("The code as the scanner read it."));
    parser.process(app);
    // The code and company are read by index further down, so exactly two are required. --lot and
    // --item must come together, because the checks need both. showHelp ends the program with code
    // 2.
    if (parser.positionalArguments().size() != 2 || parser.isSet(lote) != parser.isSet(item))
        parser.showHelp(2);

    // libpq returns a connection object even when connecting fails, so it is finished on that path
    // too, after its message has been printed.
    PGconn* conn = PQconnectdb(parser.value(conninfo).toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "norva-label-decode: %s", PQerrorMessage(conn));
        PQfinish(conn);
        return 1;
    }
    // In place before any routine that might show a message; confere reads the collected texts
    // back from it.
    norva::ScopedScriptedDialogs dialogs;
    norva::Database database(norva::kDataBase);
    // The database object works on this connection, but main remains the one that closes it, at
    // the end.
    database.adoptHandle(conn);
    const double empresa = parser.positionalArguments().at(0).toDouble();
    // The same name is used for the separator substitute and for the checks, so both follow one
    // workstation's parameters.
    const QString estacaoLeitura = parser.isSet(estacao) ? parser.value(estacao) : RetornaNomeEstacao();
    // The reverse of what visivel prints, so a code copied from this tool's output can be typed
    // back. It has to happen before the length is taken: each "<GS>" is four typed characters but
    // counts as one, and the layout is chosen by length.
    const QString codigo =
        parser.positionalArguments().at(1).trimmed().replace(QStringLiteral("<GS>"), QChar(0x1D));
    // Stays 0 when a label is refused, since explaining a refusal is a normal result; only an
    // exception makes it 1.
    int resultado = 0;
    try {
        // Whatever the checks touch is undone: the session's key lists and anything else.
        database.startTransaction();
        ParametroCodigoBarras layout;
        std::printf("code \"%s\", %d characters\n", qPrintable(visivel(codigo)), int(codigo.size()));
        // Searched before the GS1 test because that test takes the layout as well. A missing
        // layout is not yet a refusal: a GS1 code can be read without one.
        const bool temLayout = layout.LocalizaParametros(int(codigo.size()));
        const QString substituto = SubstitutoSeparadorGs1(empresa, estacaoLeitura);
        // GS1 is tried first, so a code recognized as such is read that way even when a layout
        // exists for its length. An empty result means that it is not GS1.
        if (const QString gs1 = elementStringGs1(codigo, layout, substituto); !gs1.isEmpty()) {
            const Gs1Leitura leitura = leGs1(gs1);
            if (leitura.elementString) {
                MapeamentoGs1 mapeamento;
                mapeamento.Carrega(empresa);
                imprimeGs1(*leitura.elementString, mapeamento);
            } else {
                // The code was taken as GS1 but could not be read; it does not fall back to the
                // layout cut.
                linha("refused", visivel(leitura.erro));
            }
        } else if (!temLayout) {
            linha("refused", visivel(DecodificacaoEtiqueta::SemLayout(int(codigo.size()))));
        } else {
            // The company's setting decides how the box number is cut; it is needed only for codes
            // read by layout.
            norva::Query parametros;
            parametros.setSql(
                QStringLiteral("SELECT IMPRIME_EMPRESA FROM NORVA_PCP.PARAMETRO_NUMERO_ETIQUETA "
                               "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
            parametros.setParam(QStringLiteral("CODIGO_EMPRESA"), empresa);
            parametros.open();
            imprimeCampos(codigo, layout, parametros.asInteger(QStringLiteral("IMPRIME_EMPRESA")) == 1);
        }
        // Runs whatever the printing above found, even for a code without a layout, because the
        // checks decode the code again and give their own message. The parser test above
        // guarantees that --item is set too.
        if (parser.isSet(lote))
            confere(codigo, empresa, parser.value(lote).toDouble(), parser.value(item).toDouble(),
                    estacaoLeitura, dialogs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "norva-label-decode: %s\n", qPrintable(norva::messageOf(e)));
        resultado = 1;
    }
    // The normal ending as well as the one after an error: nothing is ever committed here. The
    // test covers the case where starting the transaction itself failed.
    if (database.inTransaction())
        database.rollback();
    // Released before PQfinish, so that the database object, destroyed when main returns, no
    // longer holds a closed connection.
    database.releaseHandle();
    PQfinish(conn);
    return resultado;
}
