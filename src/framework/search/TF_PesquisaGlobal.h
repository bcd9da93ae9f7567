#pragma once

#include "ResultTableModel.h"
#include "framework/forms/TF_Global_Form5.h"
#include "platform/database/Query.h"

#include <QVariant>
#include <memory>

class QLineEdit;
class QRadioButton;
class QTableView;
class QToolButton;

// The oldest search dialog: the caller writes a statement that compares with the parameter
// `WordSearch`; the search binds the upper-cased typed text to it with "%" as the option says, and a
// title click rewrites the statement's own ordering.
class TF_PesquisaGlobal : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    QStringList SQL;     // the caller's statement, with :WordSearch
    int ResultField = 1; // from 1
    QString WordSearch;  // the first text searched

    // Column `ResultField` of the row chosen with OK; null after cancel.
    QVariant Open();
    // Column `column` (from 1) of the chosen row.
    QVariant GetResults(int column) const;

    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QToolButton* B_Localiza;
    QLineEdit* Edit1;
    QRadioButton* RadioConteudo;
    QRadioButton* RadioIniciado;
    QRadioButton* RadioFinalizado;
    QTableView* DBGrid1;
    // The dialog's statement on Data_Base, bound afresh by every Open (the session may be newer than the
    // dialog).
    norva::Query& Query() { return *m_query; }

    void Localiza();
    void OrdenaPor(int column);

protected:
    bool FormKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;

private:
    void abre(const QStringList& previous);

    std::unique_ptr<norva::Query> m_query;
    ResultTableModel m_rows;
    bool m_ok = false;
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;
