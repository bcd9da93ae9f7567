#pragma once

#include <QQueue>
#include <QString>
#include <functional>

// The codes that reach the reception screen, processed one at a time and in the order they came:
// a code that arrives while another is being processed (a message box of its reading is open and
// lets events run) waits for its turn instead of interleaving with it.
class FilaLeitura {
public:
    // `processa` reads one code (LeituraEtiqueta::ComDataPacket1Packet); it runs guarded: a refusal
    // ends that code only, another error goes to the error form, and the next code follows.
    explicit FilaLeitura(std::function<void(const QString&)> processa) : m_processa(std::move(processa)) {}

    // Hands a code from the serial reader or the "CodBar" field over: processed now, or after those
    // before it when a reading is under way.
    void Recebe(const QString& codigo);

    bool processando() const { return m_processando; }
    qsizetype pendentes() const { return m_fila.size(); }

private:
    std::function<void(const QString&)> m_processa;
    QQueue<QString> m_fila;
    bool m_processando = false;
};
