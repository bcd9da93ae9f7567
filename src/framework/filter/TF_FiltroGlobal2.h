#pragma once

#include "FilterClause.h"
#include "framework/forms/FiltroGlobal.h"
#include "framework/forms/TF_Global_Form5.h"
#include "platform/database/Dataset.h"

#include <QList>
#include <QVariantList>

class QComboBox;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

// "Filtro": the criteria a list screen adds to its query without the user writing SQL. On OK the
// criteria become a WHERE part between the statement's markers, the server checks the rewritten
// statement, and the list's query reopens with it; its parameters keep their values.
class TF_FiltroGlobal2 : public TF_Global_Form5, public TFiltroGlobal {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* owner = nullptr);

    norva::Dataset& Q_Criterio() override { return *m_criterios; }
    void Filtro(norva::Dataset& MTable) override;
    bool OK() const override { return m_ok; }

    // The controls of one criterion, left to right.
    struct Linha {
        QWidget* painel;
        QComboBox* conector;
        QComboBox* campo;
        QComboBox* operador;
        QLineEdit* valor1;
        QLineEdit* valor2;
    };
    const QList<Linha>& Linhas() const { return m_linhas; }
    // The navigator's insert and delete.
    void NovoCriterio();
    void ExcluiCriterio();
    QList<FilterClause::TCriterio> Criterios() const;

    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QToolButton* B_Insere;
    QToolButton* B_Exclui;

    // Whether the server accepts `linhas` with the saved parameter values (without reading rows).
    bool TestaCriterio(const QStringList& linhas);

protected:
    bool FormKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;

private:
    Linha& adicionaLinha(const FilterClause::TCriterio& criterio);
    void operadorMudou(Linha& linha);
    void aplica(norva::Dataset& mTable);
    void guardaCriterios();

    norva::Dataset* m_criterios;
    QWidget* m_painelLinhas;
    QVBoxLayout* m_layoutLinhas;
    QList<Linha> m_linhas;
    int m_linhaAtual = -1;
    QStringList m_campos;
    QList<FilterClause::CampoFiltro> m_camposFiltro;
    QString CampoDefault;
    QList<std::pair<QString, QVariant>> ParametersValues;
    bool m_ok = false;
    bool m_confirmado = false;
};

// Makes the list screens' filter button open this dialog.
void RegistraTF_FiltroGlobal2();
