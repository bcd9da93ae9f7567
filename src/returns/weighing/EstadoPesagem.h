#pragma once

#include <optional>

// What the weighing may confirm, fed the scale's readings and the connection's events, without I/O.
// A load is registered only once the scale settled on it, and once: after a confirmation the next
// weight waits for a valid empty reading (at or below the minimum), which re-arms the weighing.
// Anything that casts doubt on the weight shown (an unreadable frame, silence, a lost or switched
// scale, a reading over the scale's capacity) drops the confirmable weight until the scale settles
// again.
class EstadoPesagem {
public:
    // How a reading was taken.
    enum class Leitura {
        Vazia,           // at or below the minimum: the scale is empty, the weighing re-armed
        Instavel,        // the load is moving
        Estavel,         // settled on a load that may be confirmed
        JaConfirmada,    // settled on a load already confirmed: waits for an empty scale
        AcimaCapacidade, // over the scale's capacity: refused
    };

    // Readings at or below `pesoMinimo` kg are an empty scale; over `capacidadeKg` kg they are refused.
    double pesoMinimo = 0;
    double capacidadeKg = 3000;

    // A reading of `bruto` kg gross, `liquido` kg net after the tare.
    Leitura le(double bruto, double liquido, bool estavel);
    // A frame, silence, a lost connection: the weight shown is no longer the scale's.
    void descartaPeso();
    // A new weighing that needs no empty scale first (scale mode entered, or weighing by hand again).
    void arma();
    // The confirmable weight was registered.
    void confirmou();

    // The net weight the scale settled on since it was last empty, when there is one to confirm.
    std::optional<double> pesoConfirmavel() const { return m_confirmavel; }
    bool armada() const { return m_armada; }

private:
    bool m_armada = false;
    std::optional<double> m_confirmavel;
};
