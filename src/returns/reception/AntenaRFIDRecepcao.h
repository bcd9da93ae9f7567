#pragma once

#include "devices/ClientSocket.h"
#include "devices/FluxoTagRFID.h"
#include "devices/U_RFID.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>

class ContextoRecepcao;

// The RFID antenna of the reception screen: connected when the screen opens, introduced to the
// antenna once connected, the last complete tag it sent kept, switched off when the screen closes.
// A connection that drops or cannot be made is tried again every second (each try given a few
// seconds), its state told through `situacao`; the first socket error of a loss shows its message.
// Items of a product that moves by RFID are bound to the tag inside their own transaction, and are
// refused while the antenna is not connected.
class AntenaRFIDRecepcao : public QObject {
    Q_OBJECT
public:
    explicit AntenaRFIDRecepcao(QObject* parent = nullptr);
    ~AntenaRFIDRecepcao() override;

    // On showing: the workstation's antenna (terminal_utiliza_rfid), connecting to it, and whether the
    // report item's product moves by RFID (produto_utiliza_rfid).
    void Abre(const ContextoRecepcao& contexto);
    // On closing: switches the antenna off when the workstation has one.
    void Fecha();
    // Items are bound to tags (and get no box label) when the workstation has an antenna and the
    // product moves by RFID.
    bool vinculaItens() const { return terminal_utiliza_rfid && produto_utiliza_rfid; }

    // Bytes the antenna sent: each complete tag they close becomes UltimaTag when it has 2 to 128
    // characters and is new, so after a burst the last one read is.
    void RecebeTexto(const QByteArray& bytes);
    // Binds UltimaTag to the entry lot of the item just inserted, in the caller's open transaction, and
    // empties it. No tag read or no antenna connected: the error that cancels the item. A tag bound
    // elsewhere, also by another station at the same moment: its error.
    void AssociaTagItem(double idItemLoteDevolucao);
    // Deleting an item: releases the tag bound to the item's entry lot, in the delete's transaction.
    static void LiberaTagItem(double idItemLoteDevolucao);

    ClientSocket socket;
    std::uint8_t modeloLeitor = 0;
    TReaderRFID reader;
    bool terminal_utiliza_rfid = false;
    bool produto_utiliza_rfid = false;
    QString UltimaTag;
    std::function<void()> SinalizaSucesso;        // the success sound, once a tag is bound
    std::function<void(const QString&)> situacao; // the connection's state for the operator; empty: fine

private:
    void conectou();
    void perdeu(QAbstractSocket::SocketError erro);
    void tentaReconectar();
    QString textoPerda() const;
    void informa(const QString& texto);

    double m_codigoEmpresa = 0;
    FluxoTagRFID m_fluxo;
    QTimer m_reconexao;
    bool m_ligada = false;      // the screen wants the antenna: a drop is tried again
    bool m_avisouPerda = false; // the loss's first error was shown; the retries' are not
    int m_tentativas = 0;       // reconnections tried since the loss
    int m_esperasConexao = 0;   // ticks the current try has been connecting
};
