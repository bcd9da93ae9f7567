#pragma once

#include <QQueue>
#include <QString>
#include <functional>

// The readings of the reception screen, processed one at a time and in the order they came: the
// codes of the serial reader and the "CodBar" field, and the codes a weighing builds. One that
// arrives while another is being processed (a message box of its reading is open and lets events
// run) waits for its turn instead of interleaving with it, and none is ever dropped.
class FilaLeitura {
public:
    // `processa` reads one code (LeituraEtiqueta::ComDataPacket1Packet). Every reading runs guarded:
    // a refusal ends that reading only, another error goes to the error form, and the next follows.
    explicit FilaLeitura(std::function<void(const QString&)> processa) : m_processa(std::move(processa)) {}

    // Hands a code from the serial reader or the "CodBar" field over: processed now, or after those
    // before it when a reading is under way.
    void Recebe(const QString& codigo);
    // Another reading (a code built from a weighing) in the same turn order.
    void Executa(std::function<void()> leitura);

    bool processando() const { return m_processando; }
    qsizetype pendentes() const { return m_fila.size(); }

private:
    std::function<void(const QString&)> m_processa;
    QQueue<std::function<void()>> m_fila;
    bool m_processando = false;
};
