#pragma once

#include "EstadoPesagem.h"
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
#include <optional>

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
// What may be confirmed is the weighing's state (EstadoPesagem): a load the scale settled on since it
// was last empty, once. A weight is only confirmed while the scale keeps sending: after
// `limiteSilencioMs` without a frame (installation setting scale/silence_limit_ms, 2000 by default)
// the scale counts as silent, its last weight is dropped and the operator is told; a network scale
// that stays connected but silent is connected anew, as one whose socket dropped. A port that goes
// away or a socket that drops is told too and opened again as soon as it can be. With the request
// protocol a weight is asked for, and asked again while the answer is not stable, for at most
// `limiteEstabilizacaoMs` (scale/settle_limit_ms, 5000 by default).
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
    // Closes every connection (closing the screen).
    void Fecha();

    // Frame arrival: serial packets and TCP text.
    void ComDataPacketBalancaPacket(const QString& str);
    void ssClientBalancaRead();
    // A frame read by the model's fixed rules or by the frame parser: how its reading was taken,
    // nothing when the frame gave none.
    std::optional<EstadoPesagem::Leitura> LeituraFixa(const QString& vString);
    std::optional<EstadoPesagem::Leitura> LeituraGenerica(const QString& vString);

    // The confirm button ("F5 - &Confirma"); `doPacote`: the scale's answer to the request protocol.
    void B_PesagemClick(bool doPacote = false);
    // F5: the confirm button when it is enabled.
    void ConfirmaPeso2Click();
    // A built code read and registered as a scanned box (ProcessaCodigoGerado), in the readings'
    // turn (LeituraEtiqueta::fila).
    void ProcessaCodigoGerado(const QString& codigo);
    // The product's tares (buscaValorTaraProduto); the tare the scale panel shows.
    double buscaValorTaraProduto(const QString& codigoProduto);

    // The scale the choice dialog (TF_SelecionarBalanca) returned: the connection switches to it.
    void TrocaBalanca(const TParametrizacaoPeriferico& parametro);

    bool confirmaHabilitado() const { return m_confirmaHabilitado; }
    bool balancaSilenciosa() const { return m_silenciosa; }
    const EstadoPesagem& estado() const { return m_estado; }
    norva::ComPort& portaBalanca() { return m_porta; }
    ClientSocket& socketBalanca() { return m_socket; }

    TParametrizacaoPeriferico parametroPeriferico;
    TBalanca objBalanca;
    ParametroLeituraFixa parametroLeituraFixa;
    TaraProduto tara;
    bool v_registrando_peso = false;
    bool informouCaixa = false;
    double peso_item = 0;
    double v_peso_capturado = 0;
    int limiteSilencioMs = 2000;
    int limiteEstabilizacaoMs = 5000;

signals:
    // A frame was read: gross, the tare field and net, for "Peso Bruto", the tare label and "Líquido".
    void pesoLido(double bruto, double tara, double liquido);
    // The scale went silent or its link dropped: the weight shown is no longer on the scale.
    void pesoPerdido();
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
    // The reading of a built code with the weights it was built from.
    void leCodigoGerado(const QString& codigo, double pesoCapturado, double pesoItem, bool informou);
    bool modoBalanca() const;
    bool automatica() const { return pesagemAutomatica && pesagemAutomatica(); }
    bool protocoloRequisicao() const { return parametroPeriferico.protocoloBalancaPrix == 1; }
    bool serial() const { return parametroPeriferico.balancaComunicacao == u"S"; }
    bool rede() const { return parametroPeriferico.balancaComunicacao == u"I"; }
    // The confirm button follows the state: always with the request protocol (it asks), else while a
    // current settled weight waits.
    void atualizaConfirma();
    void habilitaConfirma(bool habilitado);
    // A reading of `bruto` kg fed to the state; shown, and confirmed at once by automatic weighing.
    EstadoPesagem::Leitura recebe(double bruto, bool estavel);
    // A frame arrived whose weight is no number: nothing of it is taken.
    void ilegivel();
    // The answer to a request of the protocol: confirmed when stable, asked again while moving.
    void respostaPedido(EstadoPesagem::Leitura leitura);
    void pedePeso();
    // A line about the readings (unreadable, over capacity) replaced by the next good reading.
    void avisaLeitura(const QString& texto);
    void processaMensagens() const;
    // A frame arrived: the scale is not silent.
    void quadroRecebido();
    // The last weight came within the silence limit (always so with the request protocol, whose
    // answer is confirmed as it arrives).
    bool pesoAtual() const;
    void silencio();
    void perdeuConexao(const QString& texto);
    QString textoPerda() const;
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
    EstadoPesagem m_estado;
    bool m_confirmaHabilitado = false;
    bool m_silenciosa = false;
    bool m_avisoLeitura = false; // the situation line tells of an unreadable or over-capacity reading
    bool m_conexaoPerdida = false;
    bool m_conectada = false; // opened by us: a drop from now on is a loss
    int m_tentativas = 0;     // reconnections tried since the loss
    QElapsedTimer m_ultimoQuadro;
    QTimer m_silencio;
    QTimer m_reconexao;
    QTimer m_aguardando;
    QTimer m_pedido; // the request protocol's time limit for a stable answer; active while asking
};
