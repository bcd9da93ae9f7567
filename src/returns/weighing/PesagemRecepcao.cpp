#include "PesagemRecepcao.h"

#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "returns/reading/LeituraEtiqueta.h"
#include "returns/reception/ContextoRecepcao.h"
#include "session/InstallationSettings.h"

#include <QThread>

PesagemRecepcao::PesagemRecepcao(const ContextoRecepcao& contexto, RegistroItemDevolucao& registro,
                                 LeituraEtiqueta& leitura, QObject* parent)
    : QObject(parent), parametroPeriferico(contexto.parametroPeriferico),
      parametroLeituraFixa(ParametroLeituraFixa::De(contexto.qryParametroBalancaLeitor)),
      limiteSilencioMs(InstallationSettings().scaleSilenceLimitMs()), m_contexto(contexto),
      m_registro(registro), m_leitura(leitura), m_porta(QStringLiteral("ComPortBalanca")) {
    m_pacote.setComPort(&m_porta);
    m_pacote.setIncludeStrings(true);
    m_quadrosRede.includeStrings = true;
    norva::connectGuarded(&m_pacote, &norva::ComDataPacket::packet, this,
                          &PesagemRecepcao::ComDataPacketBalancaPacket);
    norva::connectGuarded(&m_socket, &QTcpSocket::readyRead, this, &PesagemRecepcao::ssClientBalancaRead);
    norva::connectGuarded(&m_porta, &norva::ComPort::errorOccurred, this, &PesagemRecepcao::perdeuConexao);
    norva::connectGuarded(&m_socket, &QTcpSocket::disconnected, this, [this] {
        perdeuConexao(
            QStringLiteral("Conexão com a balança %1:%2 perdida.").arg(m_socket.host()).arg(m_socket.port()));
    });
    norva::connectGuarded(&m_socket, &QTcpSocket::connected, this, [this] {
        if (m_conexaoPerdida)
            reconectou();
    });
    m_silencio.setSingleShot(true);
    norva::connectGuarded(&m_silencio, &QTimer::timeout, this, &PesagemRecepcao::silencio);
    m_reconexao.setInterval(1000);
    norva::connectGuarded(&m_reconexao, &QTimer::timeout, this, &PesagemRecepcao::tentaReconectar);
    m_aguardando.setSingleShot(true);
    m_aguardando.setInterval(3000);
    norva::connectGuarded(&m_aguardando, &QTimer::timeout, this, [this] {
        emit aguardandoPesagem(true);
        habilitaConfirma(true);
    });
}

PesagemRecepcao::~PesagemRecepcao() {
    try {
        Fecha();
    } catch (const std::exception&) {
        // Closing a port that already failed changes nothing.
    }
}

CamposLeitura PesagemRecepcao::camposTela() const {
    return campos ? campos() : CamposLeitura();
}

bool PesagemRecepcao::modoBalanca() const {
    return camposTela().item.formaEntrada == u'B';
}

void PesagemRecepcao::habilitaConfirma(bool habilitado) {
    if (habilitado == m_confirmaHabilitado)
        return;
    m_confirmaHabilitado = habilitado;
    emit confirmaHabilitadoMudou(habilitado);
}

void PesagemRecepcao::mostra(double bruto, double liquido) {
    m_bruto = bruto;
    emit pesoLido(bruto, camposTela().taraBalanca, liquido);
}

void PesagemRecepcao::IniciarPesagem() {
    ConectaBalanca(true);
    if (!automatica())
        NovaPesagem = true;
}

void PesagemRecepcao::FinalizarPesagem() {
    ConectaBalanca(false);
    if (m_confirmaHabilitado && NovaPesagem)
        B_PesagemClick();
}

void PesagemRecepcao::EntraModoBalanca() {
    peso_minimo = 0;
    IniciarPesagem();
}

void PesagemRecepcao::ComDataPacketBalancaPacket(const QString& str) {
    if (v_registrando_peso)
        return;
    if (parametroPeriferico.TipoRotinaBalanca == u"G")
        LeituraGenerica(str);
    else
        LeituraFixa(str);
    if (protocoloRequisicao())
        B_PesagemClick(true);
}

void PesagemRecepcao::ssClientBalancaRead() {
    const QString recebido = QString::fromLatin1(m_socket.readAll());
    // Frames that come while a weighing is confirmed are dropped as the serial ones are: a reading
    // inside the confirmation's message boxes would weigh and confirm again.
    if (v_registrando_peso)
        return;
    for (const QString& quadro : m_quadrosRede.feed(recebido)) {
        if (parametroPeriferico.TipoRotinaBalanca == u"G")
            LeituraGenerica(quadro);
        else
            LeituraFixa(quadro);
        if (v_registrando_peso)
            break;
    }
}

void PesagemRecepcao::LeituraFixa(const QString& vString) {
    if (!m_contexto.EstacaoParametrizada() || !modoBalanca())
        return;
    if (parametroLeituraFixa.sleep > 0)
        QThread::msleep(ulong(parametroLeituraFixa.sleep));
    const QuadroFixo quadro = LeQuadroFixo(vString, parametroLeituraFixa);
    if (!quadro.aceito)
        return;
    quadroRecebido();
    const double bruto = quadro.bruto;
    if (bruto <= peso_minimo)
        NovaPesagem = true;
    const double liquido = bruto - camposTela().taraBalanca;
    mostra(bruto, liquido);
    m_pesoLiquido = liquido;
    if (NovaPesagem && quadro.estabilizacao == parametroLeituraFixa.caracterEstab) {
        habilitaConfirma(liquido != 0 || protocoloRequisicao());
        if (automatica())
            FinalizarPesagem();
    } else {
        habilitaConfirma(protocoloRequisicao());
    }
}

void PesagemRecepcao::LeituraGenerica(const QString& vString) {
    if (!m_contexto.EstacaoParametrizada() || !modoBalanca())
        return;
    try {
        if (parametroPeriferico.TempoEspera > 0)
            QThread::msleep(ulong(parametroPeriferico.TempoEspera));
        objBalanca.processarString(vString);
        if (objBalanca.StringProcessada())
            quadroRecebido();
        const double bruto = objBalanca.Peso();
        const double liquido = bruto - camposTela().taraBalanca;
        mostra(bruto, liquido);
        if (objBalanca.PesoEstavel()) {
            if (!NovaPesagem && (bruto == 0 || bruto <= peso_minimo)) {
                NovaPesagem = true;
                habilitaConfirma(protocoloRequisicao());
            }
            if (bruto <= 0) {
                mostra(bruto, liquido);
            } else if (NovaPesagem) {
                habilitaConfirma(true);
                m_pesoLiquido = liquido;
                if (automatica()) {
                    NovaPesagem = false;
                    B_PesagemClick();
                }
            } else {
                habilitaConfirma(protocoloRequisicao());
            }
        } else {
            if (!NovaPesagem && bruto <= peso_minimo)
                NovaPesagem = true;
            habilitaConfirma(protocoloRequisicao());
        }
    } catch (const norva::Abort&) {
        throw;
    } catch (const std::exception& e) {
        norva::Dialogs::instance().error(QStringLiteral("Erro na Rotina de Pesagem Genérica. Erro:") +
                                         norva::messageOf(e));
        throw norva::Abort();
    }
}

void PesagemRecepcao::ConfirmaPeso2Click() {
    if (m_confirmaHabilitado)
        B_PesagemClick();
}
