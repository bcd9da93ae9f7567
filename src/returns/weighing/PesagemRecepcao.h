#pragma once

#include "LeituraFixaBalanca.h"
#include "devices/ClientSocket.h"
#include "devices/ParametrizacaoPeriferico.h"
#include "devices/U_RotinaBalanca.h"
#include "platform/serial/ComDataPacket.h"
#include "platform/serial/ComPort.h"
#include "platform/serial/PacketFramer.h"
#include "returns/reception/TaraProduto.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class ContextoRecepcao;
class LeituraEtiqueta;
class RegistroItemDevolucao;
struct CamposLeitura;

// The weighing of the reception screen in scale mode, without widgets: the scale's connection
// (serial port or TCP socket), its frames read by the fixed rules of the plant's models or by the
// frame parser, gross, tare and net weights for the display, the confirmation of a weight (by the
// operator, automatically once the weight is stable, or on the scale's answer with the request
// protocol), and the weighed item registered through the label reading with a code built for it, or
// split into the components of a composed product.
//
// A weight is only confirmed while the scale keeps sending: after `limiteSilencioMs` without a
// frame (installation setting scale/silence_limit_ms, 2000 by default) the scale counts as silent,
// its last weight is dropped and the operator is told; a port that goes away or a socket that drops
// is told too and opened again as soon as it can be.
class PesagemRecepcao : public QObject {
    Q_OBJECT
public:
    PesagemRecepcao(const ContextoRecepcao& contexto, RegistroItemDevolucao& registro,
                    LeituraEtiqueta& leitura, QObject* parent = nullptr);
    ~PesagemRecepcao() override;

    // The screen's fields now (mode, SIF, reason, destination, warehouse, label choice, box-number
    // field, "Gancheira" and its count, the tare field), and whether "Pesagem Automática" is checked.
    std::function<CamposLeitura()> campos;
    std::function<bool()> pesagemAutomatica;

    // Connection set-up from parametroPeriferico (SetarConfiguracaoBalanca): the port or socket
    // configured and opened, the frame delimiters and the parser's settings.
    void SetarConfiguracaoBalanca();
    // In scale mode, opens the connection when asked; a failure raises its message.
    void ConectaBalanca(bool abrir);
    // Entering scale mode: the scale counts as empty at 0, then a weighing starts.
    void EntraModoBalanca();
    void IniciarPesagem();
    void FinalizarPesagem();
    // Closes every connection (closing the screen).
    void Fecha();

    // Frame arrival: serial packets and TCP text.
    void ComDataPacketBalancaPacket(const QString& str);
    void ssClientBalancaRead();
    void LeituraFixa(const QString& vString);
    void LeituraGenerica(const QString& vString);

    // The confirm button ("F5 - &Confirma"); `doPacote`: the scale's answer to the request protocol.
    void B_PesagemClick(bool doPacote = false);
    // F5: the confirm button when it is enabled.
    void ConfirmaPeso2Click();
    // A built code read and registered as a scanned box (ProcessaCodigoGerado).
    void ProcessaCodigoGerado(const QString& codigo);
    // The product's tares (buscaValorTaraProduto); the tare the scale panel shows.
    double buscaValorTaraProduto(const QString& codigoProduto);

    // The scale the choice dialog (TF_SelecionarBalanca) returned: the connection switches to it.
    void TrocaBalanca(const TParametrizacaoPeriferico& parametro);

    bool confirmaHabilitado() const { return m_confirmaHabilitado; }
    bool balancaSilenciosa() const { return m_silenciosa; }
    double pesoBruto() const { return m_bruto; }
    double pesoLiquido() const { return m_pesoLiquido; } // the hidden weight entry
    norva::ComPort& portaBalanca() { return m_porta; }
    ClientSocket& socketBalanca() { return m_socket; }

    TParametrizacaoPeriferico parametroPeriferico;
    TBalanca objBalanca;
    ParametroLeituraFixa parametroLeituraFixa;
    TaraProduto tara;
    bool NovaPesagem = false;
    bool v_registrando_peso = false;
    bool informouCaixa = false;
    double peso_minimo = 0;
    double peso_item = 0;
    double v_peso_capturado = 0;
    int limiteSilencioMs = 2000;

signals:
    // A frame was read: gross, the tare field and net, for "Peso Bruto", the tare label and "Líquido".
    void pesoLido(double bruto, double tara, double liquido);
    void confirmaHabilitadoMudou(bool habilitado);
    // "Aguardando Pesagem..." shown or hidden (request protocol).
    void aguardandoPesagem(bool visivel);
    // The scale's state for the operator: silent, port gone, connection lost, back; empty: normal.
    void situacaoBalanca(const QString& texto);
    // After a confirmation: the tare field takes the focus (manual weighing).
    void focaTara();
    // After the RFID warning.
    void focaProduto();
    // A composition split registered: the weight, quantity, production-date and box-number entries
    // and the typed-box tares are emptied.
    void entradasLimpas();

private:
    CamposLeitura camposTela() const;
    bool modoBalanca() const;
    bool automatica() const { return pesagemAutomatica && pesagemAutomatica(); }
    bool protocoloRequisicao() const { return parametroPeriferico.protocoloBalancaPrix == 1; }
    bool serial() const { return parametroPeriferico.balancaComunicacao == u"S"; }
    bool rede() const { return parametroPeriferico.balancaComunicacao == u"I"; }
    void habilitaConfirma(bool habilitado);
    void mostra(double bruto, double liquido);
    void processaMensagens() const;
    // A frame arrived: the scale is not silent.
    void quadroRecebido();
    // The last weight came within the silence limit (always so with the request protocol, whose
    // answer is confirmed as it arrives).
    bool pesoAtual() const;
    void silencio();
    void perdeuConexao(const QString& texto);
    void tentaReconectar();
    void reconectou();
    void recebeRede(const QString& texto);
    void confirma();
    QString codigoGerado(const QString& numeroCaixa, const QString& ean, double peso) const;
    QString eanDoProduto() const;
    bool carneComOsso() const;

    const ContextoRecepcao& m_contexto;
    RegistroItemDevolucao& m_registro;
    LeituraEtiqueta& m_leitura;
    norva::ComPort m_porta;
    norva::ComDataPacket m_pacote;
    ClientSocket m_socket;
    norva::PacketFramer m_quadrosRede;
    bool m_confirmaHabilitado = false;
    bool m_silenciosa = false;
    bool m_conexaoPerdida = false;
    bool m_conectada = false; // opened by us: a drop from now on is a loss
    double m_bruto = 0;
    double m_pesoLiquido = 0;
    QElapsedTimer m_ultimoQuadro;
    QTimer m_silencio;
    QTimer m_reconexao;
    QTimer m_aguardando;
};
