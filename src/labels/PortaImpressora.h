#pragma once

#include "ErroImpressao.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QDeadlineTimer;
class QTcpSocket;
namespace Spooler {
class TrabalhoRaw;
}

// A port that takes no label for a reason the operator reads as it is.
class PortaRecusada : public ErroImpressao {
public:
    using ErroImpressao::ErroImpressao;
};

// A plant's port name (LPT1..LPT9, COM1..COM9) that this workstation's settings do not map.
class PortaNaoConfigurada : public PortaRecusada {
public:
    explicit PortaNaoConfigurada(const QString& porta)
        : PortaRecusada(QStringLiteral("Porta ") + porta +
                        QStringLiteral(" não configurada nesta estação!")) {}
};

// A printer that answered its host status with a fault (no media, head open, paused, memory full),
// or did not answer it in time: nothing was sent to it.
class ImpressoraIndisponivel : public PortaRecusada {
public:
    using PortaRecusada::PortaRecusada;
};

// Where a label program goes when it is not a RAW job on a named printer: "PRN" and "TSPRN" (any
// case, with or without a final colon) the spooler's default destination; LPTn and COMn (likewise)
// what the workstation's settings name for them (a device path, "host:port" or a spooler queue); a
// network label printer ("host:port", raw TCP, as they listen on 9100); or a device or file path,
// which is rewritten from the start. Each stage reports its own failure, because the operator's
// messages tell them apart, and none waits longer than a few seconds for a printer that does not take
// the data (a device or pipe nobody reads, a network printer that does not answer). A printer on a
// network or serial port is asked for its host status first, because a job it cannot print would
// "succeed" all the same; spooler queues, files and other devices are written as they are.
class TPortaImpressora {
public:
    explicit TPortaImpressora(const QString& porta);
    ~TPortaImpressora();
    TPortaImpressora(const TPortaImpressora&) = delete;
    TPortaImpressora& operator=(const TPortaImpressora&) = delete;

    // Throws PortaNaoConfigurada for an LPTn or COMn that the workstation does not map, and
    // ImpressoraIndisponivel for a printer whose status says it cannot print, or that does not say.
    bool abre();
    bool escreve(const QByteArray& dados);
    bool fecha();

    // Splits "host:port" ("[::1]:9100" for IPv6); false for anything else.
    static bool enderecoRede(const QString& porta, QString& host, quint16& numeroPorta);

private:
    bool abreDestino(const QString& destino);
    bool abreFila(const QString& fila);
    // Sends "~HS" and waits a short while for the three strings of the answer.
    void verificaStatus();
    QByteArray leAte(const QDeadlineTimer& prazo);

    QString m_porta;
    int m_descritor = -1; // a device or file
    std::unique_ptr<QTcpSocket> m_socket;
    std::unique_ptr<Spooler::TrabalhoRaw> m_trabalho;
};

// Opens, writes and closes in one go; false at the first stage that fails (abre()'s refusals are
// thrown).
bool EscrevePorta(TPortaImpressora& porta, const QByteArray& dados);
