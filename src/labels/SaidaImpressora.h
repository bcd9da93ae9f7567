#pragma once

#include <QByteArray>
#include <QString>

// How printer data leaves the workstation. Port names: "GENERIC" (any case) is a RAW job on the first
// spooler destination whose name contains it; any other name a port (TPortaImpressora).

// Line end of every text a printer receives, as the label programs were always sent.
inline constexpr char kFimDeLinha[] = "\r\n";

// Sends one label program, in UTF-8 and followed by one line end; nothing for a blank text.
// Throws PortaRecusada for a port the workstation does not map or a printer whose status says it
// cannot print, and ErroImpressao
// "Problemas ao abrir conexão com a porta ... da impressora !" on any other failure.
void EnviaImpressora(const QString& texto, const QString& porta);

// RAW job with the text in UTF-8 on the first destination whose name contains `impressora`
// (ignoring case), else on the default one. Throws ErroImpressao when there is neither or the spooler
// refuses the job: the label was not printed.
void ImprimeSpoolerRaw(const QString& impressora, const QString& texto);

// Print files are in the ANSI code page of the plant's workstations (Windows-1252); characters it
// lacks become "?".
QByteArray TextoAnsi(const QString& texto);
QString TextoDeAnsi(const QByteArray& bytes);
