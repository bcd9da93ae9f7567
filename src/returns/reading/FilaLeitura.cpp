#include "FilaLeitura.h"

#include "platform/core/EventGuard.h"

void FilaLeitura::Recebe(const QString& codigo) {
    m_fila.enqueue(codigo);
    if (m_processando)
        return;
    m_processando = true;
    while (!m_fila.isEmpty()) {
        const QString proximo = m_fila.dequeue();
        norva::guarded([&] { m_processa(proximo); });
    }
    m_processando = false;
}
