#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QIODevice;
namespace Spooler {
class TrabalhoRaw;
}

// Where a label program goes when it is not a RAW job on a named printer: the spooler's default
// destination, a network label printer ("host:port", raw TCP, as they listen on 9100) or a device or
// file path, which is rewritten from the start. Each stage reports its own failure, because the
// operator's messages tell them apart.
class TPortaImpressora {
public:
    // `destinoPadrao`: the spooler's default destination instead of the port `porta`.
    explicit TPortaImpressora(const QString& porta, bool destinoPadrao = false);
    ~TPortaImpressora();
    TPortaImpressora(const TPortaImpressora&) = delete;
    TPortaImpressora& operator=(const TPortaImpressora&) = delete;

    bool abre();
    bool escreve(const QByteArray& dados);
    bool fecha();

    // Splits "host:port" ("[::1]:9100" for IPv6); false for anything else.
    static bool enderecoRede(const QString& porta, QString& host, quint16& numeroPorta);

private:
    QString m_porta;
    bool m_destinoPadrao;
    std::unique_ptr<QIODevice> m_dispositivo;
    std::unique_ptr<Spooler::TrabalhoRaw> m_trabalho;
};

// Opens, writes and closes in one go; false at the first stage that fails.
bool EscrevePorta(TPortaImpressora& porta, const QByteArray& dados);
