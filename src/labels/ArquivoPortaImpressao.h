#pragma once

#include <QString>

// ".\PORT.INI" in the program's current folder: the printer port the user chose, one line
// "[PORTA] " + port name, in the workstation's code page, without a line end.
namespace ArquivoPortaImpressao {

QString caminho();
bool existe();
// The first line from its eighth character on, trimmed; empty when the file cannot be read.
QString le();
// Replaces the file; throws std::runtime_error with the file's error when it cannot be written.
void grava(const QString& porta);

} // namespace ArquivoPortaImpressao
