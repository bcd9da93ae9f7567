#pragma once

#include <QString>
#include <QVariant>

// A vehicle of an entry, as the header shows it: description and plate.
struct VeiculoEntrada {
    QString descricao;
    QString placa;
};

// Reads the vehicle; refuses ("Veículo não localizado", "Inativo") with the operator's message.
VeiculoEntrada ChecaVeiculo(const QVariant& codigoVeiculo);
