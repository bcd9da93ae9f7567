#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

class QPainter;
class QPrinter;
class QWidget;
namespace norva {
class Dataset;
class DBGrid;
} // namespace norva

// The printable listing of a grid: A4 with 10 mm margins, the company logo and the title in the page
// header, one bold caption per column over the rows, and the footer " NORVA - Sistemas Corporativos",
// "Emissão:" and "Página:". Positions and widths are in screen pixels (96 per inch), as grid widths
// are. A column that does not fit the portrait page turns the page to landscape; one that does not
// fit even then is left out.
class TF_Listagem5 {
public:
    enum TipoGrade { GradeSimples, GradeTabela, GradeBandas };

    struct Coluna {
        QString titulo;
        int campo; // dataset field
        int esquerda;
        int largura;
        bool numerica;
    };

    explicit TF_Listagem5(norva::Dataset& dataset);

    // The columns of a grid, in order: of a banded view only the visible ones. A plain grid's column
    // is numeric for number fields; a table view's also for text and date fields.
    void MontaColunas(const norva::DBGrid& grade, TipoGrade tipo);
    // Places one column 10 pixels right of the last, applying the landscape and drop rules.
    void AdicionaColuna(const QString& titulo, int campo, int largura, bool numerica);

    QString QRLabel1 = QStringLiteral("Título do Relatório");
    bool paisagem() const { return m_paisagem; }
    int larguraBanda() const; // the detail band's width on the current orientation
    int posicaoEmissao() const { return m_posicaoEmissao; }
    const QList<Coluna>& colunas() const { return m_colunas; }

    // The print preview, maximised and fitted to the page; its print button saves PDF by default.
    void Visualiza(QWidget* parent);
    void SalvaPdf(const QString& arquivo);
    void Imprime(QPrinter& printer);

private:
    void configura(QPrinter& printer) const;
    void carregaLogotipo();
    void desenhaCabecalho(QPainter& p, double escala, int larguraPagina);
    void desenhaRodape(QPainter& p, double escala, int alturaPagina, int pagina);

    norva::Dataset& m_dataset;
    QList<Coluna> m_colunas;
    bool m_paisagem = false;
    int m_posicaoEmissao;
    QImage QRImage1;
    bool m_logotipoCarregado = false;
    QDateTime m_emissao;
};
