#pragma once

#include <QByteArray>
#include <QString>

// How printer data leaves the workstation. Port names: "GENERIC" (any case) is a RAW job on the first
// spooler destination whose name contains it; "TSPRN" (and "PRN" for generated print files) the
// spooler's default destination; any other name a network printer ("host:port") or a device or file.

// Line end of every text a printer receives, as the label programs were always sent.
inline constexpr char kFimDeLinha[] = "\r\n";

// Sends one label program, in UTF-8 and followed by one line end; nothing for a blank text.
// Throws ErroImpressao "Problemas ao abrir conexão com a porta ... da impressora !" on any failure.
void EnviaImpressora(const QString& texto, const QString& porta);

// RAW job with the text in UTF-8 on the first destination whose name contains `impressora`
// (ignoring case), else on the default one. A job the spooler refuses is dropped without an error.
void ImprimeSpoolerRaw(const QString& impressora, const QString& texto);

// Print files are in the ANSI code page of the plant's workstations (Windows-1252); characters it
// lacks become "?".
QByteArray TextoAnsi(const QString& texto);
QString TextoDeAnsi(const QByteArray& bytes);
