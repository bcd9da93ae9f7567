/*
 * Runs readings through a first-in, first-out queue: the outermost call drains it, and a call made
 * meanwhile only adds its reading and returns.
 */
#include "FilaLeitura.h"

#include "platform/core/EventGuard.h"

void FilaLeitura::Recebe(const QString& codigo) {
    Executa([this, codigo] { m_processa(codigo); });
}

void FilaLeitura::Executa(std::function<void()> leitura) {
    m_fila.enqueue(std::move(leitura));
    if (m_processando)
        return;
    m_processando = true;
    while (!m_fila.isEmpty()) {
        const std::function<void()> proxima = m_fila.dequeue();
        norva::guarded(proxima);
    }
    m_processando = false;
}
