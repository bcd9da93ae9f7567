#pragma once

#include "PacotesGrf.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Sends the chosen printer graphics files, one by one, to a printer port and records each upload
// on the server once the file reached the port. Each file succeeds or fails on its own: a file that
// was sent is unchosen, so sending again resends only the failed ones.
class TEnvioArquivosGrf {
public:
    // Works on `arquivos` (the file list of the package choice) in place.
    TEnvioArquivosGrf(QList<ArquivoGrf>& arquivos, const QString& porta);

    // Sends every chosen file in list order and shows how it ended; returns the number of failures.
    // Without a chosen file it shows the refusal and returns -1.
    int envia();

    // The lines of the last sending, oldest first.
    const QStringList& log() const { return m_log; }
    // Called after each file, for the screen to show its status and the log so far.
    std::function<void(int indice)> aoEnviarArquivo;

private:
    // Throws ErroImpressao with the operator's text when the file did not reach the port.
    void enviaArquivo(const ArquivoGrf& arquivo);
    void registraEnvio(const ArquivoGrf& arquivo);
    void falhou(ArquivoGrf& arquivo, const QString& motivo);

    QList<ArquivoGrf>& m_arquivos;
    QString m_porta;
    QStringList m_log;
};
