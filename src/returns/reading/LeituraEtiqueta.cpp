/*
 * Turns one scanned code into a received item: screens its text, recognises a GS1 label or finds
 * the layout for its length, then checks the box and gathers product, weight, tares and dates.
 * ComDataPacket1Packet takes a scan and hands a box code to LerDispositivoEntrada, which decodes
 * and registers it; Confere decodes without registering. The steps share DadosEntrada (the code),
 * m_gs1 (a GS1 label's fields), parametros (the layout) and Q_ConferenciaCaixa (the checked box),
 * so reconheceGs1 must run before decodifica, and confere before a box column is read. Refusals
 * end in norva::Abort.
 */
#include "LeituraEtiqueta.h"

#include "LeituraSql.h"
#include "RetornaPedidoOriginal.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "returns/reception/CaixaJaLida.h"
#include "returns/reception/ContextoRecepcao.h"
#include "returns/reception/TaraProduto.h"
#include "returns/reception/ValidaSIF.h"
#include "session/SharedRoutines.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("LeituraEtiqueta", texto);
}

// A LIKE pattern that matches `texto` literally.
QString literal(const QString& texto) {
    QString escapado = texto;
    // The backslash has to be escaped first, or the ones added for % and _ would be doubled.
    // "10%_" becomes "10\%\_".
    escapado.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'%', QStringLiteral("\\%"))
        .replace(u'_', QStringLiteral("\\_"));
    return escapado;
}

// No label the plant reads is longer; the readings' log keeps this much of a code.
constexpr qsizetype kTamanhoMaximoCodigo = 400;

QDate data(const norva::Query& q, const QString& campo) {
    // A null column gives an invalid QDate, which the item carries as "no date".
    return q.isNull(campo) ? QDate() : q.asDateTime(campo).date();
}

} // namespace

LeituraEtiqueta::LeituraEtiqueta(const ContextoRecepcao& contexto, RegistroItemDevolucao& registro)
    : m_contexto(contexto), m_registro(registro) {
    Q_ConferenciaCaixa.setSql(LeituraSql::ConferenciaCaixa());
    // Planning it for each box's values takes the server several times longer than running it.
    Q_ConferenciaCaixa.setPlan(norva::Database::Plan::Generic);
    // The mapping and the separator substitute are read once, for the company and workstation of
    // this context; a change to either setting is not seen by an existing object.
    m_mapeamentoGs1.Carrega(contexto.codigoEmpresa);
    m_substitutoSeparadorGs1 = SubstitutoSeparadorGs1(contexto.codigoEmpresa, contexto.nomeTerminal);
}

// Takes a scan from raw text to registration. Checks that hold for any code come first, then the
// path splits: a pallet label goes to LerEtiquetaPallet, a box label through aceitaCodigoDeCaixa
// to LerDispositivoEntrada. DadosEntrada is emptied once either path succeeds.
void LeituraEtiqueta::ComDataPacket1Packet(const QString& str) {
    DadosEntrada = str.trimmed();
    // Without a campos callback the defaults of CamposLeitura stand in for the screen's fields.
    const CamposLeitura c = campos ? campos() : CamposLeitura();
    // Logged before anything is checked, in a statement of its own: it stays whatever happens next.
    if (m_contexto.parametroVendaAtivo(QStringLiteral("ATIVA_CONTROLE_LOG_ETIQUETA")))
        GravaLogLeituraEtiqueta(m_contexto.lote.asString(QStringLiteral("ID_LOTE_DEVOLUCAO")), DadosEntrada,
                                m_contexto.nomeTerminal, DEVOLUCAO);
    chama(desligaFiltrosGrade);
    aceitaTexto(DadosEntrada);
    m_registro.recusaEntradaEncerrada();
    // A length without a layout is not refused yet: pallet labels and GS1 codes do without one,
    // and only aceitaCodigoDeCaixa uses this result.
    const bool temLayout = parametros.LocalizaParametros(int(DadosEntrada.size()));
    try {
        // Must come before the pallet and box checks below, which ask m_gs1 what kind of label
        // this is.
        reconheceGs1(DadosEntrada);
    } catch (...) {
        chama(setaFocoAposLeitura);
        throw;
    }
    auto& dialogs = norva::Dialogs::instance();
    if (c.etiquetaPallet) {
        // The printer port is only required when both parameters are active, since the new
        // pallet's label is printed there.
        if (m_contexto.parametroVendaAtivo(QStringLiteral("FORMA_DEVOLUCAO_PALLET")) &&
            m_contexto.parametroVendaAtivo(QStringLiteral("MONTAR_PALLET_DEVOLUCAO")) &&
            c.portaPallet.trimmed().isEmpty()) {
            dialogs.error(QCoreApplication::translate(
                "LeituraEtiqueta",
                "É necessário informar a \"Porta\" para impressão da etiqueta do novo Pallet!"));
            throw norva::Abort();
        }
        // A GS1 code counts as a pallet label when it carries an SSCC, another code when it starts
        // with a capital P.
        if (m_gs1 ? m_gs1->sscc.isEmpty() : !DadosEntrada.startsWith(u'P')) {
            dialogs.error(
                QCoreApplication::translate("LeituraEtiqueta", "Código de barras do Pallet inválido"));
            chama(setaFocoAposLeitura);
            throw norva::Abort();
        }
        try {
            LerEtiquetaPallet();
        } catch (...) {
            chama(setaFocoAposLeitura);
            throw;
        }
        DadosEntrada.clear();
        chama(setaFocoAposLeitura);
        return;
    }
    aceitaCodigoDeCaixa(temLayout);
    informouCaixa = true;
    try {
        LerDispositivoEntrada();
    } catch (...) {
        // After a failure the reader is reopened and the focus returned all the same.
        chama(LiberaLeituraPorta);
        chama(setaFocoAposLeitura);
        throw;
    }
    chama(LiberaLeituraPorta);
    DadosEntrada.clear();
    chama(setaFocoAposLeitura);
}

// Stops text that cannot be a label before it reaches the layout lookup or the GS1 parser.
void LeituraEtiqueta::aceitaTexto(const QString& codigo) {
    if (codigo.size() > kTamanhoMaximoCodigo)
        para(tr("O código lido tem %1 caracteres, mais que os %2 de qualquer etiqueta: confira o leitor e "
                "leia a etiqueta de novo.")
                 .arg(codigo.size())
                 .arg(kTamanhoMaximoCodigo));
    for (qsizetype i = 0; i < codigo.size(); ++i) {
        const char16_t c = codigo[i].unicode();
        const bool controle = c < 0x20 || c == 0x7F;
        // The group separator is legitimate inside a GS1 code, and so is a control character that
        // this workstation's scanners send in its place. A tab would be refused as 0x09, with its
        // position counted from 1.
        if (controle && c != kSeparadorGrupoGs1 && !m_substitutoSeparadorGs1.contains(codigo[i]))
            para(tr("O código lido traz um caractere de controle (0x%1) na posição %2, que nenhuma etiqueta "
                    "tem: confira o leitor e leia a etiqueta de novo.")
                     .arg(int(c), 2, 16, QLatin1Char('0'))
                     .arg(i + 1));
    }
}

// The counterpart of the pallet check: with the pallet option off, a pallet label is refused
// before it could be cut as a box. Here a lower-case p counts as a pallet label too.
void LeituraEtiqueta::aceitaCodigoDeCaixa(bool temLayout) {
    auto& dialogs = norva::Dialogs::instance();
    if (m_gs1 ? !m_gs1->sscc.isEmpty() : DadosEntrada.left(1).toUpper() == u"P") {
        dialogs.error(QCoreApplication::translate(
            "LeituraEtiqueta",
            "Para leitura de etiquetas de pallet, é necessário habilitar a opção \"Etiq. Pallet\""));
        throw norva::Abort();
    }
    // A GS1 code names its own fields and needs no layout; another code cannot be cut without the
    // layout for its length.
    if (!m_gs1 && !temLayout) {
        dialogs.error(DecodificacaoEtiqueta::SemLayout(int(DadosEntrada.size())));
        chama(setaFocoAposLeitura);
        throw norva::Abort();
    }
}

// Runs the same text, label and box checks as a scan and returns the decoded item, but writes no
// log, does not check whether the entry is closed and registers nothing.
ItemLido LeituraEtiqueta::Confere(const QString& codigo) {
    DadosEntrada = codigo.trimmed();
    const CamposLeitura c = campos ? campos() : CamposLeitura();
    // Keeps a refusal in this check from setting paraLeituraPallet, which para and the SIF check
    // do only for a pallet label.
    m_etiquetaPallet = false;
    aceitaTexto(DadosEntrada);
    const bool temLayout = parametros.LocalizaParametros(int(DadosEntrada.size()));
    reconheceGs1(DadosEntrada);
    aceitaCodigoDeCaixa(temLayout);
    return decodifica(DadosEntrada, c);
}

// Decodes what DadosEntrada holds at this moment and registers it. The screen's fields and the GS1
// content are taken afresh, so nothing from an earlier code is reused.
void LeituraEtiqueta::LerDispositivoEntrada() {
    const CamposLeitura c = campos ? campos() : CamposLeitura();
    m_etiquetaPallet = c.etiquetaPallet;
    if (DadosEntrada.isEmpty())
        return;
    const QString codigo = DadosEntrada.trimmed();
    reconheceGs1(codigo);
    const ItemLido lido = decodifica(codigo, c);
    // The registration receives the address of the stop flag, so that it too can end the reading
    // of a pallet's remaining boxes.
    m_registro.RegistraLeitura(lido, &paraLeituraPallet);
}

void LeituraEtiqueta::reconheceGs1(const QString& codigo) {
    // Cleared before anything can be refused, so the previous label's fields are never taken for
    // this code's.
    m_gs1.reset();
    const int tamanho = int(codigo.size());
    // elementStringGs1 asks the layout whether its length is marked as GS1, so the layout loaded
    // must be the one for this code. A code already recognisable as GS1 does not depend on it.
    if (!ehCodigoGs1(codigo) && !parametros.lido(tamanho))
        parametros.LocalizaParametros(tamanho);
    const QString elementString = elementStringGs1(codigo, parametros, m_substitutoSeparadorGs1);
    if (elementString.isEmpty())
        return;
    const Gs1Leitura leitura = leGs1(elementString);
    // A code taken as GS1 that does not parse is refused with the parser's message; it does not
    // fall back to being cut by layout.
    if (!leitura.elementString)
        para(leitura.erro);
    m_gs1 = m_mapeamentoGs1.etiqueta(*leitura.elementString);
}

// Builds the item to register from the code, the screen's fields and the checked box. The numbered
// steps run in a fixed order, because the first one that fails decides which message the operator
// sees. A value the box's own row supplies goes before the code's, and the code's before a
// default. It relies on reconheceGs1 having set m_gs1 for this same code.
ItemLido LeituraEtiqueta::decodifica(const QString& codigo, const CamposLeitura& tela) {
    const norva::Query& itemBoletim = m_contexto.itemBoletim;
    const int tamanho = int(codigo.size());
    // The SIF a GS1 label carries is the one checked and registered.
    CamposLeitura c = tela;
    if (m_gs1 && !m_gs1->sif.isEmpty())
        c.item.sif = m_gs1->sif;

    // The box number is cut first so that its checks travel with the SIF check; its refusal comes
    // after the SIF's.
    QString numeroCaixa;
    // Holds the box number's refusal until the SIF has been checked; step 2 then raises it.
    std::optional<RecusaLeitura> recusaCaixa;
    try {
        if (m_gs1) {
            numeroCaixa = m_gs1->numeroCaixa;
            const QString ai = m_mapeamentoGs1.identificador(QStringLiteral("NUMERO_CAIXA"));
            // When the separator is missing, the box number has become part of the field before
            // it, so the message shows that field instead of saying the number is absent.
            if (numeroCaixa.isEmpty() && !m_gs1->campoSemSeparador.isEmpty())
                throw RecusaLeitura{
                    tr("Falta o separador de grupo (GS) no código GS1: o número da caixa (%1) "
                       "ficou dentro do campo %2. Confira o leitor e leia a etiqueta de novo.")
                        .arg(ai, m_gs1->campoSemSeparador)};
            if (numeroCaixa.isEmpty())
                throw RecusaLeitura{tr("O código GS1 não traz o número da caixa (%1).").arg(ai)};
        } else {
            if (!parametros.lido(tamanho))
                parametros.LocalizaParametros(tamanho);
            numeroCaixa = DecodificacaoEtiqueta::NumeroCaixa(
                codigo, parametros,
                m_contexto.Q_ParametroNumeroEtiqueta.asInteger(QStringLiteral("IMPRIME_EMPRESA")) == 1);
        }
    } catch (const RecusaLeitura& recusa) {
        recusaCaixa = recusa;
    } catch (const std::exception&) {
        // Any other failure while cutting the number becomes a refusal too, and so waits behind
        // the SIF check in the same way.
        recusaCaixa = RecusaLeitura{
            QCoreApplication::translate(
                "LeituraEtiqueta", "Problemas ao pegar o número da caixa do Código de barras de %1 posições!")
                .arg(tamanho)};
    }

    // 1. SIF, with the box's checks when there is a box number to check
    bool sifValido = false;
    if (recusaCaixa) {
        // Without a box number Q_ConferenciaCaixa cannot be run for this box, so the SIF is
        // checked against the report's order and product instead.
        sifValido = ValidaSIF(c.item.sif, itemBoletim.value(QStringLiteral("SEQUENCIAL_PEDIDO")),
                              m_contexto.sequencialProduto);
    } else {
        // Opens the query for this box, or finds its row among those already read; the steps below
        // take the box's columns from it.
        confere(numeroCaixa, c);
        sifValido = ValidaSIF(c.item.sif, Q_ConferenciaCaixa.value(QStringLiteral("SIFS_VENDIDOS")));
    }
    // This path throws without going through para, so the flag that stops a pallet's remaining
    // boxes has to be set here.
    if (!sifValido) {
        if (m_etiquetaPallet)
            paraLeituraPallet = true;
        throw norva::Abort();
    }
    // 2. Box number
    if (recusaCaixa)
        para(*recusaCaixa);

    const norva::Query& caixa = Q_ConferenciaCaixa;
    // An item entered by weighing is not required to be a shipped box of the order.
    const bool balanca = c.item.formaEntrada == u'B';
    // 3. The shipped box in the order the lot filters by
    if (!balanca && !caixa.value(QStringLiteral("CAIXA_DO_PEDIDO")).toBool()) {
        // The order the query was run with: 0 when the lot names none, which leads to the shorter
        // message. For a re-invoiced lot it is the original order, while the message shows the
        // lot's own.
        const double pedido = Q_ConferenciaCaixa.param(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble();
        para(pedido != 0 ? QCoreApplication::translate("LeituraEtiqueta",
                                                       "Caixa não encontrada no pedido %1 e produto %2! ")
                               .arg(m_contexto.lote.asString(QStringLiteral("SEQUENCIAL_PEDIDO")),
                                    m_contexto.produtoNaMensagem())
                         : QCoreApplication::translate("LeituraEtiqueta", "Caixa não encontrada!"));
    }
    // 4. The box in the occurrence report, else 5. the product by its EAN
    const bool encontrada = !caixa.isNull(QStringLiteral("SEQUENCIAL_PRODUTO"));
    // Each of the two lookups refuses by itself, so from here on there is a product.
    const Produto produto = encontrada ? produtoDaCaixa() : produtoPorEan(codigo);

    ItemLido lido;
    ItemDigitado& item = lido.item;
    item = c.item;
    item.numeroCaixa = numeroCaixa;
    lido.sequencialProduto = produto.sequencial;
    // 6. Decimals (a GS1 weight carries its own)
    int decimais = 2;
    try {
        if (!m_gs1)
            decimais = DecodificacaoEtiqueta::Decimais(codigo, parametros);
    } catch (const std::exception&) {
        para(QCoreApplication::translate("LeituraEtiqueta", "Problema ao Obter os \"Decimais\" dos pesos !"));
    }
    // 7. Net weight
    if (encontrada || balanca) {
        // The stored weight of a known box goes before the captured one, even when the entry is by
        // weighing.
        item.peso = encontrada ? caixa.asFloat(QStringLiteral("PESO")) : c.v_peso_capturado;
        if (item.peso == 0)
            para(QCoreApplication::translate("LeituraEtiqueta", "Peso do produto deve ser maior que zero!"));
    } else if (m_gs1) {
        item.peso = m_gs1->peso.value_or(0);
        if (item.peso <= 0)
            para(QCoreApplication::translate("LeituraEtiqueta", "Peso do produto deve ser maior que zero!"));
    } else {
        try {
            item.peso = DecodificacaoEtiqueta::Peso(codigo, parametros, decimais);
        } catch (const RecusaLeitura& recusa) {
            para(recusa);
        }
    }
    // 8. Quantity, 9. hook rack
    double quantidade = 1;
    // The typed quantity counts only when the report asks for pieces and it is above 1; the box's
    // or the code's then replaces it. With 5 typed and 3 in the code the result is 3, and with
    // none in the code it is 5.
    if (itemBoletim.asInteger(QStringLiteral("INFORMAR_QUANTIDADE_PECAS")) == 1 && c.item.quantidade > 1)
        quantidade = c.item.quantidade;
    if (encontrada)
        quantidade = caixa.asFloat(QStringLiteral("QUANTIDADE"));
    else if (const std::optional<double> doCodigo =
                 m_gs1 ? m_gs1->quantidade : DecodificacaoEtiqueta::Quantidade(codigo, parametros))
        quantidade = *doCodigo;
    // Zero or a negative quantity, from whichever source, is registered as 1.
    if (quantidade <= 0)
        quantidade = 1;
    // A hook rack is one item: its number of pieces, at least 1, travels in pecas, and the
    // quantity found above is replaced.
    if (c.gancheira) {
        lido.pecas = qMax(c.pecasGancheira, 1);
        quantidade = 1;
    }
    item.quantidade = quantidade;
    lido.pesoItem = c.peso_item;
    // 10. to 13. Tares: the box's, else the code's, else the product's
    if (encontrada) {
        item.v_tara_embalagem = caixa.asFloat(QStringLiteral("TARA_EMBALAGEM"));
        item.v_tara_caixa = caixa.asFloat(QStringLiteral("TARA_CAIXA"));
        item.v_tara_total = caixa.asFloat(QStringLiteral("TARA_TOTAL"));
    } else {
        tarasDoCodigo(item, codigo, produto, c, decimais);
    }
    // Applied after both sources of tares, so it also overrides the box's total and the one from
    // the scale.
    if (!m_contexto.v_produtoCarneComOsso.isNull())
        item.v_tara_total = 0;
    // 14. Dates
    if (encontrada) {
        item.dataProducao = data(caixa, QStringLiteral("DATA_PRODUCAO"));
        item.dataAbate = data(caixa, QStringLiteral("DATA_ABATE"));
        item.dataValidade = data(caixa, QStringLiteral("DATA_VALIDADE"));
    } else {
        datasDoCodigo(item, codigo, c);
    }
    // 15. Destination
    if (!caixa.value(QStringLiteral("DESTINO_VALIDO")).toBool())
        para(QCoreApplication::translate("LeituraEtiqueta", "Destino da Recepção inválido!"));
    // 16. Label language
    lido.imprime = m_registro.etiqueta.DeveImprimirEtiqueta(m_contexto.sequencialProduto.toDouble(),
                                                            c.item.imprimirEtiqueta, c.item.portaImpressora);
    // The language only matters when a label will be printed, so a missing one does not stop other
    // readings.
    if (lido.imprime) {
        const std::optional<int> idioma = EtiquetaItemDevolucao::IdiomaEtiqueta(c.item.idioma);
        if (!idioma) {
            if (m_registro.focaCampo)
                m_registro.focaCampo(CampoRecepcao::Idioma);
            throw norva::Abort();
        }
        lido.idioma = *idioma;
    }
    // 17. Composition
    if (itemBoletim.asInteger(QStringLiteral("ROMANEIO_COMPOSICAO")) == 1) {
        norva::Query composicao;
        composicao.setSql(LeituraSql::ProdutoDaComposicao());
        composicao.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), produto.sequencial);
        composicao.setParam(QStringLiteral("SEQUENCIAL_PRODUTO_ORIGINAL"),
                            itemBoletim.value(QStringLiteral("SEQUENCIAL_PRODUTO_ORIGINAL")));
        composicao.open();
        if (composicao.isEmpty()) {
            norva::Dialogs::instance().warning(QCoreApplication::translate(
                "LeituraEtiqueta", "O Produto escolhido não é um Produto de Composição!"));
            chama(esvaziaProduto);
            throw norva::Abort();
        }
    }
    // 18. The slaughter-date entry is not in the future
    if (c.item.dataAbate.isValid() && c.item.dataAbate > RetornaDataServidor().date()) {
        norva::Dialogs::instance().warning(QCoreApplication::translate(
            "LeituraEtiqueta", "A Data Abate não pode ser maior que a Data Atual!"));
        if (m_registro.focaCampo)
            m_registro.focaCampo(CampoRecepcao::DataAbate);
        throw norva::Abort();
    }
    // The typed expiry date travels beside item.dataValidade, which by now holds the date of the
    // box or the code.
    lido.dataValidadeEntrada = c.item.dataValidade;
    lido.etiquetaPallet = c.etiquetaPallet;
    // While palletizing, the shipping pallet of a pallet label read goes to this lot with its boxes
    // when the plant does not build returned pallets anew; otherwise the registration asks the frame.
    if (m_registro.RetornaPallet && c.etiquetaPallet && !m_palletExpedicao.isNull() &&
        !m_contexto.parametroVendaAtivo(QStringLiteral("MONTAR_PALLET_DEVOLUCAO")))
        lido.palletExpedicao = m_palletExpedicao;
    return lido;
}

// Fills the tares of a box the report does not have. The embalagem and caixa tares each fall back
// to the product's on their own, so one may come from the code and the other from the product.
void LeituraEtiqueta::tarasDoCodigo(ItemDigitado& item, const QString& codigo, const Produto& produto,
                                    const CamposLeitura& c, int decimais) {
    const TaraProduto tara =
        buscaValorTaraProduto(produto.codigo, c.gancheira ? c.pecasGancheira : 1, m_contexto.codigoEmpresa);
    // A GS1 label carries no tares.
    const auto doCodigo = [&](const char* coluna, const char* descricao) -> std::optional<double> {
        if (m_gs1)
            return std::nullopt;
        return DecodificacaoEtiqueta::Tara(codigo, parametros, QLatin1String(coluna), decimais,
                                           QLatin1String(descricao));
    };
    try {
        // Only a field the layout lacks falls back to the product's tare; a tare of 0 in the code
        // is kept. An unreadable one is thrown as a refusal and shown below.
        item.v_tara_embalagem = doCodigo("TARA_EMBALAGEM", "Tara Embalagem").value_or(tara.p_tara_embalagem);
        item.v_tara_caixa = doCodigo("TARA_CAIXA", "Tara Caixa").value_or(tara.p_tara_caixa);
    } catch (const RecusaLeitura& recusa) {
        para(recusa);
    }
    // The total is not the sum of the two tares above: it is the scale's tare when there is one,
    // else the product's total.
    item.v_tara_total = c.taraBalanca != 0 ? c.taraBalanca : tara.p_tara_total_und;
}

// Fills the dates of a box the report does not have, from the GS1 fields or the layout. A missing
// production date becomes the server's current date, while a missing expiry date stays invalid.
void LeituraEtiqueta::datasDoCodigo(ItemDigitado& item, const QString& codigo, const CamposLeitura& c) {
    // The workstation's date serves only to choose the century of two-digit years; defaults come
    // from the server.
    const QDate hoje = QDate::currentDate();
    try {
        const auto campo = [&](const char* coluna, const std::optional<QDate>& gs1) {
            return m_gs1 ? gs1 : DecodificacaoEtiqueta::Data(codigo, parametros, QLatin1String(coluna), hoje);
        };
        const std::optional<QDate> producao = campo("DATA_PRODUCAO", m_gs1 ? m_gs1->producao : std::nullopt);
        item.dataProducao = producao ? *producao : RetornaDataServidor().date();
        item.dataValidade = campo("DATA_VALIDADE", m_gs1 ? m_gs1->validade : std::nullopt).value_or(QDate());
        // With the parameter active the label's slaughter date is ignored: the typed one, already
        // copied into item with the screen's fields, stays and is mandatory.
        if (!m_contexto.parametroVendaAtivo(QStringLiteral("UTILIZA_DATA_ABATE_RECEPCAO"))) {
            const std::optional<QDate> abate = campo("DATA_ABATE", m_gs1 ? m_gs1->abate : std::nullopt);
            item.dataAbate = abate ? *abate : RetornaDataServidor().date();
        } else if (!c.item.dataAbate.isValid()) {
            // This refusal does not go through para, so the code has to be dropped here.
            DadosEntrada.clear();
            norva::Dialogs::instance().warning(QCoreApplication::translate(
                "LeituraEtiqueta", "ATENÇÃO! É necessário informar a Data de Abate. Por favor verifique."));
            if (m_registro.focaCampo)
                m_registro.focaCampo(CampoRecepcao::DataAbate);
            throw norva::Abort();
        }
    } catch (const RecusaLeitura& recusa) {
        para(recusa);
    }
}

// Gathers the query's parameters other than the box numbers in one place, so that confereJuntas
// can set them and confere can compare them with those of the last run.
QList<std::pair<QString, QVariant>> LeituraEtiqueta::parametrosConferencia(const CamposLeitura& c) const {
    const norva::Query& lote = m_contexto.lote;
    const norva::Query& itemBoletim = m_contexto.itemBoletim;
    QVariant pedido = 0;
    QVariant itemPedido = 0;
    if (!lote.isNull(QStringLiteral("SEQUENCIAL_PEDIDO"))) {
        if (lote.asInteger(QStringLiteral("REFATURAMENTO")) != 0) {
            // For a re-invoiced lot the boxes are looked up under the original order, and the
            // order item stays 0 because the report's item is not passed along with that order.
            pedido = RetornaPedidoOriginal(lote.asFloat(QStringLiteral("SEQUENCIAL_PEDIDO")));
        } else {
            pedido = lote.value(QStringLiteral("SEQUENCIAL_PEDIDO"));
            itemPedido = itemBoletim.value(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"));
        }
    }
    return {{QStringLiteral("ID_LOTE_DEVOLUCAO"), lote.value(QStringLiteral("ID_LOTE_DEVOLUCAO"))},
            {QStringLiteral("SEQUENCIAL_PEDIDO"), pedido},
            {QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), itemPedido},
            {QStringLiteral("PEDIDO_BOLETIM"), itemBoletim.value(QStringLiteral("SEQUENCIAL_PEDIDO"))},
            {QStringLiteral("PRODUTO_BOLETIM"), m_contexto.sequencialProduto},
            {QStringLiteral("SIF_INFORMADO"), c.item.sif},
            {QStringLiteral("CODIGO_PRODUTO_CAMPO"), c.codigoProduto},
            {QStringLiteral("ID_DESTINO"), c.item.destino},
            {QStringLiteral("PERMITE_ENDERECAR_CAMARA"), m_contexto.permite_enderecar_camara}};
}

// Checks a whole list of boxes in one query run. The parameters stay set on the query, where
// confere later compares them and decodifica reads the order back.
void LeituraEtiqueta::confereJuntas(const QStringList& numerosCaixa, const CamposLeitura& c) {
    norva::Query& q = Q_ConferenciaCaixa;
    for (const auto& [nome, valor] : parametrosConferencia(c))
        q.setParam(nome, valor);
    q.setParam(QStringLiteral("NUMEROS_CAIXA"), numerosCaixa);
    q.open();
}

// Leaves Q_ConferenciaCaixa on the row of this box; the position matters, since the callers read
// the current row.
void LeituraEtiqueta::confere(const QString& numeroCaixa, const CamposLeitura& c) {
    const QString numero = numeroCaixa.trimmed();
    norva::Query& q = Q_ConferenciaCaixa;
    // A box of the pallet label being read was checked with the others, unless a field changed since.
    if (m_conferidasComPallet && q.isOpen()) {
        const auto parametros = parametrosConferencia(c);
        const bool mesmos = std::all_of(parametros.begin(), parametros.end(), [&](const auto& parametro) {
            return q.param(parametro.first) == parametro.second;
        });
        // Returning from inside the loop keeps the cursor on the match: with 101, 102 and 103
        // checked together, asking for 102 stops on its row. If the box is not among them or a
        // parameter differs, the query is run again for it alone.
        for (q.first(); mesmos && !q.eof(); q.next())
            if (q.asString(QStringLiteral("CAIXA_CONFERIDA")) == numero)
                return;
    }
    confereJuntas({numero}, c);
}

// Accepts the product of a box the report has, after checks in the order their messages should
// appear: manual movement, wrong product, already returned, cancelled, not shipped. It reads the
// current row, so confere must have positioned it.
LeituraEtiqueta::Produto LeituraEtiqueta::produtoDaCaixa() {
    const norva::Query& caixa = Q_ConferenciaCaixa;
    if (caixa.asString(QStringLiteral("TIPO_MOVIMENTACAO")) == u"M")
        para(QCoreApplication::translate(
            "LeituraEtiqueta",
            "Atenção! Produto informado está parametrizado como movimentação manual, verifique o "
            "cadastro do Produto."));
    if (caixa.asInteger(QStringLiteral("PRODUTO_ACEITO")) == 0)
        para(QCoreApplication::translate("LeituraEtiqueta",
                                         "A etiqueta informada não pertence ao produto escolhido!"));
    if (caixa.asInteger(QStringLiteral("DEVOLVIDA")) >= 1)
        para(MensagemCaixaJaLida(m_contexto.lote.value(QStringLiteral("ID_LOTE_DEVOLUCAO")),
                                 caixa.asString(QStringLiteral("CAIXA_CONFERIDA"))));
    if (caixa.asInteger(QStringLiteral("CANCELADO")) == 1)
        para(QCoreApplication::translate("LeituraEtiqueta",
                                         "Esta caixa está cancelada. Não será possível recepcioná-la!"));
    // Refused only when both are 0: either an item in the lot or a shipment is enough.
    if (caixa.asInteger(QStringLiteral("TEM_ITEM_LOTE")) == 0 &&
        caixa.asInteger(QStringLiteral("EXPEDIDO")) == 0)
        para(QCoreApplication::translate("LeituraEtiqueta",
                                         "Tipo Devolução inválido! Este produto não foi expedido!"));
    return {caixa.asString(QStringLiteral("CODIGO_PRODUTO")),
            caixa.asFloat(QStringLiteral("SEQUENCIAL_PRODUTO"))};
}

// Finds the product of a box the report does not have, by the GTIN of a GS1 label or the EAN cut
// by the layout, and accepts it only when it is the report's product.
LeituraEtiqueta::Produto LeituraEtiqueta::produtoPorEan(const QString& codigo) {
    const QString naoCadastrado =
        m_gs1 ? tr("Nenhum produto tem o GTIN %1 como código EAN.").arg(m_gs1->gtin)
              : QCoreApplication::translate(
                    "LeituraEtiqueta",
                    "Código EAN do produto não cadastrado ou parametrizado com quantidade de dígitos "
                    "diferente no cadastro de \"Parâmetros de Código de Barras\"!");
    norva::Query produto;
    try {
        if (m_gs1) {
            if (m_gs1->gtin.isEmpty())
                para(tr("O código GS1 não traz o GTIN do produto (%1).")
                         .arg(m_mapeamentoGs1.identificador(QStringLiteral("EAN13"))));
            produto.setSql(LeituraSql::LocalizaProdutoPorGtin());
            produto.setParam(QStringLiteral("GTIN"), m_gs1->gtin);
        } else {
            // A layout without an EAN would match every product: no EAN is no product.
            const QString ean = DecodificacaoEtiqueta::Ean(codigo, parametros);
            if (ean.isEmpty())
                para(naoCadastrado);
            produto.setSql(LeituraSql::LocalizaProduto());
            // The EAN goes into a LIKE comparison, so % and _ in a misread code must not act as
            // wildcards.
            produto.setParam(QStringLiteral("CODIGO_BARRA"), literal(ean));
        }
        produto.setParam(QStringLiteral("CODIGO_EMPRESA"), m_contexto.codigoEmpresa);
        produto.open();
    } catch (const norva::Abort&) {
        // A refusal raised inside the try has already shown its message; passing it on keeps the
        // handler below from showing another.
        throw;
    } catch (const std::exception&) {
        para(naoCadastrado);
    }
    if (produto.isEmpty())
        para(naoCadastrado);
    if (produto.asString(QStringLiteral("TIPO_MOVIMENTACAO")) == u"M")
        para(QCoreApplication::translate(
            "LeituraEtiqueta",
            "Atenção! Produto informado está parametrizado como movimentação manual, verifique o "
            "cadastro do Produto."));
    const QString codigoProduto = produto.asString(QStringLiteral("CODIGO_PRODUTO"));
    // A registered product is still refused when it differs from the one the reception is for.
    if (codigoProduto != m_contexto.codigoProduto)
        para(QCoreApplication::translate("LeituraEtiqueta",
                                         "Este produto não pertence ao Boletim de Ocorrência informado! "));
    return {codigoProduto, produto.asFloat(QStringLiteral("SEQUENCIAL_PRODUTO"))};
}

// Ends the reading in one place and never returns, so callers may rely on the condition they
// tested once they are past it.
void LeituraEtiqueta::para(const RecusaLeitura& recusa) {
    // The flag and the code are settled before the message opens, because events can run while it
    // is on the screen.
    if (recusa.paradaPallet && m_etiquetaPallet)
        paraLeituraPallet = true;
    if (recusa.esvazia)
        DadosEntrada.clear();
    auto& dialogs = norva::Dialogs::instance();
    if (recusa.aviso)
        dialogs.warning(recusa.texto);
    else
        dialogs.error(recusa.texto);
    throw norva::Abort();
}
