#pragma once

#include <QList>
#include <QString>

// A printer graphics package of the server and whether the operator chose it.
struct PacoteGrf {
    double id = 0;
    QString descricao;
    bool selecionado = false;
};

// A label layout whose packages come chosen.
struct LayoutGrf {
    double id = 0;
    QString descricao;
};

// A printer file of a chosen package, with what became of its last sending.
struct ArquivoGrf {
    bool selecionado = true;
    double id = 0;
    QString nomeArquivo;
    QString descricaoPacote;
    QString status;
};

// Key of NORVA.CLAUSULA_IN under which the opener lists the layouts whose packages come chosen.
inline constexpr int kChaveLayoutsGrf = 99;
// Key under which the chosen packages are handed to the file list.
inline constexpr int kChavePacotesGrf = 1;

// The choice of the printer graphics packages to upload: every package of the server, those the
// layouts under key 99 need already chosen, and the files of the chosen ones. Lists are edited in
// memory only.
class TPacotesGrf {
public:
    // Reads the packages and the layouts, and chooses every package a listed layout needs (also
    // when several layouts need the same one).
    void abre();

    QList<PacoteGrf> pacotes; // by id
    QList<LayoutGrf> layouts; // by id
    QList<ArquivoGrf> arquivos;

    bool temPacotes() const { return !pacotes.isEmpty(); }
    void selecionaTodos();
    void desmarcaTodos();
    void inverteSelecao();

    // Lists the files of the chosen packages and returns the printer port of ".\PORT.INI". Shows
    // the refusal and returns false when no port was chosen yet or no chosen package has files.
    bool preparaArquivos(QString& porta);

    // Leaving the choice forgets the layouts under key 99.
    static void encerra();
};
