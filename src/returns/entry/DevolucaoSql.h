#pragma once

#include "platform/database/Dataset.h"

#include <QString>

// Statements of the returns entry screens, as the plant's program parts issue them.
namespace DevolucaoSql {

// The list of entries of one company, filtered by state and period (MainTable).
QString ListaEntradas();
// The update object of the list: every written column by name, the key by its old value.
norva::UpdateSql GravacaoEntradas();
// Companies for the company combo (Q_Empresa).
QString Empresas();
// The occurrence report of an entry, when marked for physical reception (Q_Boletim).
QString Boletim();
// Items of the report with product and reason, for the header's grid (Q_boletim_ocorrencia_dev_item).
QString ItensBoletimDetalhe();
// Description, plate and state of a vehicle (parameter `codigo`).
QString Veiculo();
// Return note number, kind, series and dates.
QString NotaEntrada();

} // namespace DevolucaoSql
