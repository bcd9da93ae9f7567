// The confirmation of a weighing: the weighed item registered through a built code or split into
// the components of a composed product.
#include "PesagemRecepcao.h"
#include "PesagemSql.h"
#include "labels/FormatoNumero.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "returns/reading/DecodificacaoEtiqueta.h"
#include "returns/reading/LeituraEtiqueta.h"
#include "returns/reception/ContextoRecepcao.h"
#include "returns/reception/NumeroCaixa.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <cmath>

// Confirms at once for a scale that sends by itself. For one read by request, the click only asks
// for a frame, and respostaPedido comes back here with doPacote true when the answer is stable.
void PesagemRecepcao::B_PesagemClick(bool doPacote) {
    if (v_registrando_peso)
        return;
    v_registrando_peso = true;
    // Released on every way out, exceptions included; otherwise one refused weighing would block
    // all later ones. It is also released before the answer to a request arrives, so that answer
    // can enter.
    const auto fim = qScopeGuard([this] { v_registrando_peso = false; });
    if (m_leitura.desligaFiltrosGrade)
        m_leitura.desligaFiltrosGrade();
    if (protocoloRequisicao() && !doPacote) {
        // The scale answers with a frame, which confirms itself once it is stable.
        m_estado.arma();
        // Started before the request goes out, because respostaPedido drops any frame that arrives
        // while this timer is not running.
        m_pedido.start(limiteEstabilizacaoMs);
        pedePeso();
        return;
    }
    confirma();
}

// Sends the one-byte read command. With a closed port or a scale that is not serial nothing goes
// out, and the request simply expires.
void PesagemRecepcao::pedePeso() {
    if (serial() && m_porta.connected())
        m_porta.writeStr(QByteArray(1, char(parametroPeriferico.ComandoLeituraPrix)));
}

void PesagemRecepcao::respostaPedido(EstadoPesagem::Leitura leitura) {
    // A frame nobody asked for registers nothing.
    if (!m_pedido.isActive())
        return;
    // The scale is asked again without restarting m_pedido, so the whole wait for a load to settle
    // stays within limiteEstabilizacaoMs.
    if (leitura == EstadoPesagem::Leitura::Instavel) {
        pedePeso();
        return;
    }
    // Stopped first, so that a further frame cannot confirm the same request. An empty, refused or
    // already confirmed reading ends the request without registering anything.
    m_pedido.stop();
    if (leitura == EstadoPesagem::Leitura::Estavel)
        B_PesagemClick(true);
}

// Takes the settled weight, then registers it either as a composition or through a code built as
// if a label had been scanned. A weight that is not current stops with norva::Abort before
// anything is taken.
void PesagemRecepcao::confirma() {
    if (!pesoAtual()) {
        norva::Dialogs::instance().warning(QCoreApplication::translate(
            "PesagemRecepcao", "Balança sem comunicação! O peso não foi confirmado."));
        throw norva::Abort();
    }
    if (protocoloRequisicao()) {
        m_aguardando.stop();
        emit aguardandoPesagem(false);
    }
    // Copied out first, because confirmou clears the stored weight.
    const std::optional<double> confirmavel = m_estado.pesoConfirmavel();
    // The load is taken now, whatever its registration says: a refusal does not make it weigh twice.
    m_estado.confirmou();
    atualizaConfirma();
    if (!confirmavel)
        return;
    const double liquido = *confirmavel;
    if (m_contexto.produtoPorRfid && parametroPeriferico.utilizaRFID != 1) {
        norva::Dialogs::instance().warning(QCoreApplication::translate(
            "PesagemRecepcao",
            "Este produto tem a forma de movimentação configurada para utilizar RFID, "
            "\r\nporém o terminal não está parametrizado para uso de Leitor RFID. Verifique!"));
        emit focaProduto();
        return;
    }
    const CamposLeitura c = camposTela();
    if (c.gancheira)
        peso_item = liquido;
    // Only a weight from the scale may be split into components. When the product is a composition
    // this registers everything, so no EAN is looked up and no box number is generated.
    if (modoBalanca()) {
        ItemDigitado item = c.item;
        item.peso = liquido;
        if (m_registro.RegistraComposicao(liquido, m_contexto.sequencialProduto.toDouble(), item)) {
            emit entradasLimpas();
            return;
        }
    }
    const QString ean = eanDoProduto();
    QString numeroCaixa = c.item.numeroCaixa.trimmed();
    // A number typed by the operator wins over a generated one, and the flag tells the reading
    // which of the two it got.
    informouCaixa = !numeroCaixa.isEmpty();
    if (!informouCaixa)
        numeroCaixa = GeraNumeroCaixa(m_contexto.Q_ParametroNumeroEtiqueta);
    peso_item = liquido;
    // Tenths of a kilo when the setting is 1, grams otherwise: a rack of 100 kg with 3 pieces
    // gives 33.3 or 33.333 kg per piece.
    const auto arredonda = [this](double peso) {
        return m_contexto.vArredondaPesoGancheira == 1 ? Redonda(peso) : ArredondaGramas(peso);
    };
    // On a rack the captured weight is that of one piece, while peso_item keeps the whole net
    // weight; qMax avoids a division by zero. Off a rack only bone-in meat is rounded.
    if (c.gancheira)
        v_peso_capturado = arredonda(liquido / qMax(c.pecasGancheira, 1));
    else
        v_peso_capturado = carneComOsso() ? arredonda(liquido) : liquido;
    const QString codigo = codigoGerado(numeroCaixa, ean, v_peso_capturado);
    ProcessaCodigoGerado(codigo);
    // The queued reading carries its own copy of the flag, so clearing it here is harmless even if
    // that reading runs later.
    informouCaixa = false;
    if (automatica())
        IniciarPesagem();
    else
        emit focaTara();
    if (protocoloRequisicao())
        m_aguardando.start(); // "Aguardando Pesagem..." and the button again after 3 s
}

// The code cannot be built without an EAN for this product and company, so a missing row shows an
// error and aborts the confirmation.
QString PesagemRecepcao::eanDoProduto() const {
    norva::Query q;
    q.setSql(PesagemSql::CodigoEanProduto());
    q.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), m_contexto.sequencialProduto);
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), m_contexto.codigoEmpresa);
    q.open();
    if (q.isEmpty()) {
        norva::Dialogs::instance().error(
            QCoreApplication::translate("PesagemRecepcao", "Código EAN do produto ") +
            m_contexto.codigoProduto +
            QCoreApplication::translate("PesagemRecepcao", " não cadastrado para a empresa ") +
            QString::number(qlonglong(m_contexto.codigoEmpresa)) + QStringLiteral("!") + u'\r' +
            QCoreApplication::translate("PesagemRecepcao",
                                        "Acesse o cadastro de Produtos e cadastre para continuar!"));
        throw norva::Abort();
    }
    return q.asString(QStringLiteral("CODIGO_EAN")).trimmed();
}

bool PesagemRecepcao::carneComOsso() const {
    norva::Query q;
    q.setSql(PesagemSql::CarneComOsso());
    q.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), m_contexto.sequencialProduto);
    q.open();
    return !q.isEmpty() && q.asInteger(QStringLiteral("CARNE_COM_OSSO")) == 1;
}

// Joins the box number, the EAN padded to 13, the weight in grams padded to 7, a "3", the lot's
// date in six digits and "01". Box 123 without a format and 12.345 kg gives "123", the EAN,
// "0012345" and nine more characters, 32 in all. The total length matters, since leCodigoGerado
// picks the reading layout by it.
QString PesagemRecepcao::codigoGerado(const QString& numeroCaixa, const QString& ean, double peso) const {
    const norva::Query& parametro = m_contexto.Q_ParametroNumeroEtiqueta;
    QString formato = parametro.asString(QStringLiteral("FORMATO_NUMERO_CAIXA"));
    if (parametro.asInteger(QStringLiteral("IMPRIME_EMPRESA")) != 0)
        formato += QStringLiteral("000");
    bool numero = false;
    // A box number that is not numeric goes into the code unchanged, whatever the format says.
    const double valorCaixa = numeroCaixa.toDouble(&numero);
    // Without a format the number is written as it is, without leading zeros.
    QString codigo = !numero             ? numeroCaixa
                     : formato.isEmpty() ? QString::number(valorCaixa, 'f', 0)
                                         : FormataNumero(valorCaixa, formato);
    // Padding only fills: a longer EAN is kept whole, and a weight from 10000 kg takes eight
    // digits, which lengthens the code.
    codigo += ean.size() < 13 ? ean.rightJustified(13, u'0') : ean;
    codigo += QString::number(std::llround(peso * 1000)).rightJustified(7, u'0');
    codigo += u'3';
    codigo += m_contexto.lote.asDateTime(QStringLiteral("DATA")).date().toString(QStringLiteral("yyMMdd"));
    codigo += QStringLiteral("01");
    return codigo;
}

void PesagemRecepcao::ProcessaCodigoGerado(const QString& codigo) {
    // In the readings' turn: a code the scanner sent before this weighing is read first. The weights
    // go with the code, as they were when it was built.
    m_leitura.fila.Executa(
        [this, codigo, pesoCapturado = v_peso_capturado, pesoItem = peso_item, informou = informouCaixa] {
            leCodigoGerado(codigo, pesoCapturado, pesoItem, informou);
        });
}

// Feeds the built code to the label reading as though it came from the scanner. A length without a
// layout aborts before the reading starts.
void PesagemRecepcao::leCodigoGerado(const QString& codigo, double pesoCapturado, double pesoItem,
                                     bool informou) {
    m_leitura.DadosEntrada = codigo.trimmed();
    const int tamanho = int(m_leitura.DadosEntrada.size());
    if (!m_leitura.parametros.LocalizaParametros(tamanho)) {
        norva::Dialogs::instance().error(DecodificacaoEtiqueta::SemLayout(tamanho));
        throw norva::Abort();
    }
    // The reading takes the weight weighed, not the one in the code, and a rack's whole weight.
    const std::function<CamposLeitura()> camposDaTela = m_leitura.campos;
    // The screen's own field source comes back even when the reading throws; without this, later
    // scans would be registered with this weighing's weights.
    const auto restaura = qScopeGuard([&] { m_leitura.campos = camposDaTela; });
    m_leitura.campos = [this, pesoCapturado, pesoItem] {
        CamposLeitura c = camposTela();
        c.v_peso_capturado = pesoCapturado;
        c.peso_item = pesoItem;
        return c;
    };
    m_leitura.informouCaixa = informou;
    m_leitura.LerDispositivoEntrada();
    m_leitura.DadosEntrada.clear();
    if (m_leitura.setaFocoAposLeitura)
        m_leitura.setaFocoAposLeitura();
}

// On a rack the lookup gets the number of pieces, otherwise 1. The full result stays in tara, and
// only its value is returned.
double PesagemRecepcao::buscaValorTaraProduto(const QString& codigoProduto) {
    const CamposLeitura c = camposTela();
    tara =
        ::buscaValorTaraProduto(codigoProduto, c.gancheira ? c.pecasGancheira : 1, m_contexto.codigoEmpresa);
    return tara.valor;
}
