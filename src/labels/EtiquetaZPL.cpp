/*
 * Turns a stored template layout into printer programs: the layout row supplies a query and a
 * template for each resolution, the query runs with the caller's parameters, and each of its rows
 * fills one copy of the template. The resolution code, given by the caller or read for the
 * workstation, picks both the template column and the dots per inch through one table. Printing
 * builds the whole batch before the first send, so a layout that cannot be filled sends nothing.
 * After that the labels go out one at a time, and an exception stops the rest.
 */
#include "EtiquetaZPL.h"

#include "ErroImpressao.h"
#include "SaidaImpressora.h"
#include "platform/database/DisplayFormat.h"
#include "platform/database/Query.h"
#include "session/SharedRoutines.h"

namespace {

// Fifteen significant digits keep an identifier whole: 1234567 stays "1234567", where Qt's default
// of six would write 1.23457e+06.
QString Id(double idLayout) {
    return QString::number(idLayout, 'g', 15);
}

// Ties a stored resolution code to the template column, the name used in the operator's message
// and the dots per inch; a new resolution needs its row here and its column in the SELECT of
// MontaEtiquetasZPL.
struct ModeloResolucao {
    const char* resolucao;
    const char* coluna;
    const char* nome;
    int dpi;
};
constexpr ModeloResolucao kModelos[] = {
    {"1", "LAYOUT_ETIQUETA", "203 dpi", 203},
    {"2", "LAYOUT_ETIQUETA_300dpi", "300 dpi", 300},
    {"3", "LAYOUT_ETIQUETA_600dpi", "600 dpi", 600},
};

} // namespace

QString ResolucaoEstacao() {
    norva::Query q;
    q.addLine(QStringLiteral("SELECT RESOLUCAO_IMPRESSORA_ZEBRA FROM NORVA_PCP.PARAMETRO_BALANCA"));
    q.addLine(QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.addLine(QStringLiteral("   AND UPPER(ESTACAO) = UPPER(:ESTACAO)"));
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), RetornaEmpresa());
    q.setParam(QStringLiteral("ESTACAO"), RetornaNomeEstacao());
    q.open();
    const QString resolucao =
        q.isEmpty() ? QString() : q.asString(QStringLiteral("RESOLUCAO_IMPRESSORA_ZEBRA"));
    return resolucao.trimmed().isEmpty() ? QStringLiteral("1") : resolucao;
}

int DpiDaResolucao(const QString& resolucao) {
    for (const ModeloResolucao& m : kModelos)
        if (resolucao.trimmed() == QLatin1StringView(m.resolucao))
            return m.dpi;
    return 203;
}

QString PreencheModeloZPL(const QString& modelo, const norva::Query& dados) {
    QString etiqueta = modelo;
    const QStringList colunas = dados.fieldNames();
    for (int c = 0; c < colunas.size(); ++c) {
        const QString marcador = QStringLiteral("<<") + colunas[c] + QStringLiteral(">>");
        // The marker includes both pairs of brackets, so <<PESO>> is not found inside <<UNICODE
        // PESO>>, which needs the second pass below.
        if (etiqueta.contains(marcador))
            etiqueta.replace(marcador, norva::displayTextOf(dados.value(c)), Qt::CaseInsensitive);
        const QString marcadorUnicode = QStringLiteral("<<UNICODE ") + colunas[c] + QStringLiteral(">>");
        if (etiqueta.contains(marcadorUnicode))
            etiqueta.replace(marcadorUnicode, HexParaTexto(norva::displayTextOf(dados.value(c)).toLatin1()),
                             Qt::CaseInsensitive);
    }
    return etiqueta;
}

TEtiquetasZPL MontaEtiquetasZPL(const TParametrosEtiquetaList& parametros, const QString& sql,
                                const QString& resolucao, double idLayout) {
    const QString resolucaoImpressora = resolucao.isEmpty() ? ResolucaoEstacao() : resolucao;

    norva::Query layout;
    layout.addLine(
        QStringLiteral("SELECT SQL, LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300dpi, LAYOUT_ETIQUETA_600dpi"));
    layout.addLine(QStringLiteral("  FROM NORVA_VEN.LAYOUT_EXP"));
    layout.addLine(QStringLiteral(" WHERE ID_LAYOUT_EXP = :ID_LAYOUT_EXP"));
    layout.addLine(QStringLiteral("   AND NOVO_LAYOUT = 1"));
    layout.setParam(QStringLiteral("ID_LAYOUT_EXP"), idLayout);
    layout.open();
    if (layout.isEmpty())
        throw ErroImpressao(QStringLiteral("Layout Etiqueta (") + Id(idLayout) +
                            QStringLiteral(") não localizado. Por favor verifique."));
    // Checked even when `sql` replaces the query, so the layout needs a query of its own in both
    // cases.
    if (layout.asString(QStringLiteral("SQL")).trimmed().isEmpty())
        throw ErroImpressao(QStringLiteral("O campo Comando SQL do Layout Etiqueta (") + Id(idLayout) +
                            QStringLiteral(") está vazio. Por favor verifique."));
    QString modelo;
    for (const ModeloResolucao& m : kModelos) {
        if (resolucaoImpressora != QLatin1StringView(m.resolucao))
            continue;
        modelo = layout.asString(QString::fromLatin1(m.coluna));
        if (modelo.trimmed().isEmpty())
            throw ErroImpressao(QStringLiteral("O campo Código ZPL ") + QString::fromLatin1(m.nome) +
                                QStringLiteral(" do Layout Etiqueta (") + Id(idLayout) +
                                QStringLiteral(") está vazio. Por favor verifique."));
    }

    norva::Query dados;
    dados.setSql(sql.isEmpty() ? layout.asString(QStringLiteral("SQL")) : sql);
    // Each name the query declares must be among the caller's parameters; the first one missing
    // stops the batch before the query is opened.
    for (const QString& nome : dados.paramNames()) {
        const QString nomeNoLayout = NomeNoLayout(dados.text(), nome);
        const PParametrosEtiqueta parametro = parametros.GetParam(nome);
        if (!parametro)
            throw ErroImpressao(QStringLiteral("Parâmetro (") + nomeNoLayout +
                                QStringLiteral(") informado no SQL do Layout de Etiqueta (") + Id(idLayout) +
                                QStringLiteral(") não previsto na Rotina de Impressão"));
        AtribuiParametro(dados, {nomeNoLayout, parametro->valor, parametro->tipoDados});
    }
    dados.open();
    TEtiquetasZPL etiquetas;
    etiquetas.dpi = DpiDaResolucao(resolucaoImpressora);
    // A query without rows gives an empty list, and ImprimeEtiquetaZPL then sends nothing and
    // still returns true.
    for (dados.first(); !dados.eof(); dados.next())
        etiquetas.programas.append(PreencheModeloZPL(modelo, dados));
    return etiquetas;
}

bool ImprimeEtiquetaZPL(const TParametrosEtiquetaList& parametros, const QString& porta, const QString& sql,
                        const QString& resolucao, double idLayout,
                        const std::function<void(const QString& programa, int dpi)>& impressa) {
    const TEtiquetasZPL etiquetas = MontaEtiquetasZPL(parametros, sql, resolucao, idLayout);
    for (const QString& programa : etiquetas.programas) {
        EnviaImpressora(programa, porta);
        // Runs after the send, so a label the port refused does not count as a use of the layout.
        AtualizaUsoLayout(norva::kDataBase, idLayout);
        if (impressa)
            impressa(programa, etiquetas.dpi);
    }
    return true;
}
