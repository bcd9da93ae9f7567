#pragma once

#include "devices/ClientSocket.h"
#include "devices/U_RFID.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class ContextoRecepcao;

// The RFID antenna of the reception screen: connected when the screen opens, introduced to the
// antenna once connected, the last tag it read kept, switched off when the screen closes. Items of a
// product that moves by RFID are bound to that tag inside their own transaction. Socket errors show
// their message and end the event.
class AntenaRFIDRecepcao : public QObject {
public:
    explicit AntenaRFIDRecepcao(QObject* parent = nullptr);

    // On showing: the workstation's antenna (terminal_utiliza_rfid), connecting to it, and whether the
    // report item's product moves by RFID (produto_utiliza_rfid).
    void Abre(const ContextoRecepcao& contexto);
    // On closing: switches the antenna off when the workstation has one.
    void Fecha();
    // Items are bound to tags (and get no box label) when the workstation has an antenna and the
    // product moves by RFID.
    bool vinculaItens() const { return terminal_utiliza_rfid && produto_utiliza_rfid; }

    // A text the antenna sent: its tag becomes UltimaTag when it has 2 to 128 characters and is new.
    void RecebeTexto(const QString& texto);
    // Binds UltimaTag to the entry lot of the item just inserted, in the caller's open transaction, and
    // empties it. No tag read: the error that cancels the item. A tag bound elsewhere: its error.
    void AssociaTagItem(double idItemLoteDevolucao);
    // Deleting an item: releases the tag bound to the item's entry lot, in the delete's transaction.
    static void LiberaTagItem(double idItemLoteDevolucao);

    ClientSocket socket;
    std::uint8_t modeloLeitor = 0;
    TReaderRFID reader;
    bool terminal_utiliza_rfid = false;
    bool produto_utiliza_rfid = false;
    QString UltimaTag;
    std::function<void()> SinalizaSucesso; // the success sound, once a tag is bound

private:
    double m_codigoEmpresa = 0;
};
