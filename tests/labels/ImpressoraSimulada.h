#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace norva::test {

// The label printer simulator as a child process on a free loopback port, keeping its jobs in a
// folder of its own.
class ImpressoraSimulada {
public:
    ImpressoraSimulada();
    ~ImpressoraSimulada();
    ImpressoraSimulada(const ImpressoraSimulada&) = delete;
    ImpressoraSimulada& operator=(const ImpressoraSimulada&) = delete;

    quint16 porta() const { return m_porta; }
    // The printer port name that reaches it: "127.0.0.1:PORT".
    QString endereco() const;

    // The bytes of the next job; waits for it (blocking: only while no generator needs this thread).
    QByteArray proximoTrabalho();
    // The bytes of the next job when it has already arrived; without waiting.
    bool trabalhoRecebido(QByteArray& bytes);
    // Every job whose connection closed before this call, in order. A marker job sent now closes
    // the list, so jobs the simulator is still writing out are not missed.
    QList<QByteArray> trabalhosRecebidos();

private:
    QByteArray leTrabalho(const QByteArray& linha);

    QTemporaryDir m_pasta;
    QProcess m_processo;
    quint16 m_porta = 0;
};

// Reads a whole file; empty when it does not exist.
QByteArray conteudoArquivo(const QString& caminho);

} // namespace norva::test
