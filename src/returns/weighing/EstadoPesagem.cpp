#include "EstadoPesagem.h"

EstadoPesagem::Leitura EstadoPesagem::le(double bruto, double liquido, bool estavel) {
    m_confirmavel.reset();
    if (bruto > capacidadeKg)
        return Leitura::AcimaCapacidade;
    if (bruto <= 0 || bruto <= pesoMinimo) {
        m_armada = true;
        return Leitura::Vazia;
    }
    if (!estavel)
        return Leitura::Instavel;
    if (!m_armada)
        return Leitura::JaConfirmada;
    // A net weight at or below zero (a tare over the load) is no box to register.
    if (liquido > 0)
        m_confirmavel = liquido;
    return Leitura::Estavel;
}

void EstadoPesagem::descartaPeso() {
    m_confirmavel.reset();
}

void EstadoPesagem::arma() {
    m_armada = true;
}

void EstadoPesagem::confirmou() {
    m_armada = false;
    m_confirmavel.reset();
}
