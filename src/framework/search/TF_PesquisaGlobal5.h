#pragma once

#include "ResultTableModel.h"
#include "WordSearch.h"
#include "framework/forms/TF_Global_Form5.h"
#include "platform/database/Query.h"

#include <QVariant>
#include <memory>

class QComboBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTableView;
class QToolButton;

enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// The shared search dialog: lists the rows of a caller's statement, narrows them with a one-condition
// word search, re-sorts them by a title click, and returns one column of the chosen row. The caller's
// statement is wrapped between the WHERE and ORDER BY markers, so a search and a sort each replace only
// their own part. Typed text reaches the statement only as a string literal.
class TF_PesquisaGlobal5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    // The value of column `ResultField` (from 1) of the row chosen with OK; null after cancel, or when
    // that column is empty. A statement the server rejects raises its error before anything shows.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField);

    static QString Predicado(const QString& operador, const QString& valor) {
        return WordSearch::Predicado(operador, valor);
    }

    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QToolButton* B_Localiza;
    QToolButton* B_Tabela;
    QWidget* Panel1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QTableView* DBGrid1;
    // The dialog's statement on Data_Base, bound afresh by every Open (the session may be newer than the
    // dialog).
    norva::Query& Query() { return *m_query; }
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Localizar1;

    // The word search with the chosen column, operator, case option and text.
    void Localiza();
    // Re-sorts by the grid column `column`; the current condition stays.
    void OrdenaPor(int column);
    void B_OKClick();
    void B_CancelaClick();

protected:
    // What differs in the older sibling of this dialog.
    struct Variante {
        QStringList operadores;
        bool tratarRowId;
        bool okAutomatico;
    };
    TF_PesquisaGlobal5(const Variante& variante, QWidget* parent);

    bool FormKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;
    // The value of `column` (from 0) on the grid's current row; null for none or an empty value.
    QVariant ValorLinhaAtual(int column) const;
    // Runs the statement; on failure the previous statement and rows stay and the error passes on.
    void Reabre(const QStringList& previous);

    Variante m_variante;
    std::unique_ptr<norva::Query> m_query;
    ResultTableModel m_rows;
    QStringList m_searchColumns; // server names behind ComboBox1's entries
    bool m_ok = false;

private:
    void build();
    void mostraLinhas();
    WordSearch::CaseOption caseOption() const;
};

// The older search dialog: no order field, its own operator order, no ROWID handling, and no automatic
// OK on a single match; its search button is `B_Pesquisa` "&Pesquisar".
class TF_PesquisaGlobal2 : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style) {
        return TF_PesquisaGlobal5::Open(SQL, ResultField, DefaultField, DefaultOperator, Style, QString());
    }

    QToolButton* B_Pesquisa;

protected:
    void retranslateUi() override;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
