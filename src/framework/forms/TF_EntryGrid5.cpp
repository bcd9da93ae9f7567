/*
 * Runs a list screen over MainTable, with each toolbar action but the search also offered in the
 * popup menu. Showing the form opens the criteria store, reads the permissions and opens the list;
 * from then on the dataset's own events keep the buttons in step with its rows. Filtering and
 * title sorting both rewrite the statement of the list and reopen it. The criteria in
 * Q_Criterio_Filtro2 last from one filter dialog to the next, until the form closes.
 */
#include "TF_EntryGrid5.h"

#include "EnterKey.h"
#include "FiltroGlobal.h"
#include "OrdenaPorTitulo.h"
#include "Permissoes.h"
#include "TF_Listagem5.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolButton>

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent)
    : TF_Global_Form5(parent), MainTable(new norva::Dataset(norva::kDataBase, this)),
      DS_MainTable(new norva::DatasetModel(MainTable, this)), UPD_MainTable(MainTable->updateObject()),
      Q_Criterio_Filtro2(new norva::Dataset(norva::kDataBase, this)) {
    setObjectName(QStringLiteral("F_EntryGrid5"));
    MainTable->setObjectName(QStringLiteral("MainTable"));
    // These three events can change whether the list has rows: deleting the last one, for example,
    // disables Altera, Exclui and Imprime. Filtering and sorting reopen the dataset, so they
    // arrive through afterOpen.
    MainTable->afterOpen = [this](norva::Dataset&) { Ativa_Desativa_Botoes(); };
    MainTable->afterPost = [this](norva::Dataset&) { Ativa_Desativa_Botoes(); };
    MainTable->afterDelete = [this](norva::Dataset&) { Ativa_Desativa_Botoes(); };

    // The criteria store: an empty row set of the filter dialog's shape, edited in memory only.
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    // The condition 1 = 0 never holds, so the server returns the five typed columns and no rows.
    Q_Criterio_Filtro2->setSql(
        QStringLiteral("select cast(null as varchar(2)) conector, cast(null as varchar(30)) campo, "
                       "cast(null as varchar(15)) operador, cast(null as varchar(40)) valor1, "
                       "cast(null as varchar(40)) valor2 where 1 = 0"));
    // Each statement is nothing but an SQL comment, so applying it would change no table; as the
    // texts say, they are there to let rows be altered, inserted and deleted.
    norva::UpdateSql& criterio = Q_Criterio_Filtro2->updateObject();
    criterio.modifySql = {QStringLiteral("/* inserido para permitir alterar */")};
    criterio.insertSql = {QStringLiteral("/* inserido para permitir inserir */")};
    criterio.deleteSql = {QStringLiteral("/* inserido para permitir excluir */")};

    B_Novo = AdicionaBotao(QStringLiteral("B_Novo"), [this] { B_NovoClick(); });
    B_Altera = AdicionaBotao(QStringLiteral("B_Altera"), [this] { B_AlteraClick(); });
    B_Exclui = AdicionaBotao(QStringLiteral("B_Exclui"), [this] { B_ExcluiClick(); });
    AdicionaDivisor();
    B_Localiza = AdicionaBotao(QStringLiteral("B_Localiza"), [this] { B_LocalizaClick(); });
    B_Pesquisa_Principal = AdicionaBotao(QStringLiteral("B_Pesquisa_Principal"), nullptr);
    B_Pesquisa_Principal->hide();
    B_Filtro = AdicionaBotao(QStringLiteral("B_Filtro"), [this] { B_FiltroClick(); });
    B_Print = AdicionaBotao(QStringLiteral("B_Print"), [this] { B_PrintClick(); });
    AdicionaDivisor();
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), [this] { B_SairClick(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = AdicionaItemMenu(PopupMenu1, QStringLiteral("Novo1"), QKeySequence(Qt::Key_Insert), B_Novo);
    Altera1 = AdicionaItemMenu(PopupMenu1, QStringLiteral("Altera1"), QKeySequence(Qt::ALT | Qt::Key_Return),
                               B_Altera);
    Exclui1 = AdicionaItemMenu(PopupMenu1, QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                               B_Exclui);
    PopupMenu1->addSeparator();
    Filtro1 =
        AdicionaItemMenu(PopupMenu1, QStringLiteral("Filtro1"), QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 =
        AdicionaItemMenu(PopupMenu1, QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    PopupMenu1->addSeparator();
    Sair1 = AdicionaItemMenu(PopupMenu1, QStringLiteral("Sair1"), QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);
    DefineMenuContexto(PopupMenu1);
    // Must follow the creation of the buttons and items, whose pointers it uses.
    retranslateUi();
}

TF_EntryGrid5::~TF_EntryGrid5() {
    // Closed while the form's own members still exist; the dataset is a child object, which
    // QObject's destructor deletes later.
    MainTable->close();
}

void TF_EntryGrid5::retranslateUi() {
    struct Texto {
        QToolButton* botao;
        QAction* item;
        QString caption;
        QString hint;
    };
    const Texto textos[] = {
        {B_Novo, Novo1, tr("&Novo"), tr("Cria um novo registro")},
        {B_Altera, Altera1, tr("&Altera"), tr("Altera o registro corrente")},
        {B_Exclui, Exclui1, tr("&Exclui"), tr("Exclui o registro corrente")},
        {B_Localiza, nullptr, tr("&Localiza"), tr("Localiza um registro")},
        {B_Filtro, Filtro1, tr("&Filtro"), tr("Filtra os dados")},
        {B_Print, Imprime1, tr("&Imprime"), tr("Imprime relatório de conferência")},
        {B_Sair, Sair1, tr("&Sair"), tr("Fechar a janela")},
    };
    for (const Texto& t : textos) {
        t.botao->setText(t.caption);
        t.botao->setToolTip(t.hint);
        // B_Localiza has no menu item, so its entry carries a null here.
        if (t.item)
            t.item->setText(t.caption);
    }
}

// The permissions must be read before MainTable opens, because its afterOpen event already sets
// the buttons from those flags.
void TF_EntryGrid5::FormShow() {
    Q_Criterio_Filtro2->open();
    // Handles waiting events, such as painting the window, before the queries below hold up the
    // thread.
    QCoreApplication::processEvents();
    const TPermissoes permissoes = LePermissoes();
    NO_Insert = permissoes.NO_Insert;
    NO_Update = permissoes.NO_Update;
    NO_Delete = permissoes.NO_Delete;
    MainTable->open();
    Ativa_Desativa_Botoes();
}

// Closing the store discards the criteria, as it reopens empty on the next show. The parameter is
// ignored, so this step never refuses the closing.
void TF_EntryGrid5::FormClose(bool&) {
    Q_Criterio_Filtro2->close();
}

bool TF_EntryGrid5::FormKeyPress(QKeyEvent* event) {
    return TrataTeclaEnter(this, event, false);
}

// Altera depends on the rows alone; NO_Update does not disable it, and TF_DetailGrid5 reads that
// permission itself. With an empty list and no restrictions, only Novo is enabled among the
// buttons set here.
void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->setEnabled(!NO_Insert);
    const bool comLinhas = MainTable->isOpen() && !MainTable->isEmpty();
    // A button a descendant hid keeps its state.
    if (!B_Altera->isHidden())
        B_Altera->setEnabled(comLinhas);
    if (!B_Print->isHidden())
        B_Print->setEnabled(comLinhas);
    if (!B_Exclui->isHidden())
        B_Exclui->setEnabled(comLinhas && !NO_Delete);
    // Copied last, so each menu item ends with the same state as its button, even one skipped
    // above.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_LocalizaClick() {
    // Pending exit checks run before the search.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

// The dialog starts from the stored criteria and they are replaced only on OK, so cancelling keeps
// the ones last confirmed. The dialog is destroyed on return.
void TF_EntryGrid5::B_FiltroClick() {
    std::unique_ptr<TFiltroGlobal> filtro = CriaFiltroGlobal(this);
    CopiaCriterios(*Q_Criterio_Filtro2, filtro->Q_Criterio());
    filtro->Filtro(*MainTable);
    if (filtro->OK())
        CopiaCriterios(filtro->Q_Criterio(), *Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick() {
    // The first grid that is set wins, in the order Grid, cxGridTV, cxGridBandTV, and the
    // comparison below derives the report's grid type from that choice.
    norva::DBGrid* fonte = Grid ? Grid : cxGridTV ? cxGridTV : cxGridBandTV;
    if (!fonte || !fonte->model())
        return;
    const TF_Listagem5::TipoGrade tipo = fonte == Grid       ? TF_Listagem5::GradeSimples
                                         : fonte == cxGridTV ? TF_Listagem5::GradeTabela
                                                             : TF_Listagem5::GradeBandas;
    TF_Listagem5 listagem(*fonte->dataset());
    listagem.MontaColunas(*fonte, tipo);
    listagem.QRLabel1 = tr("Listagem ") + windowTitle();
    listagem.Visualiza(this);
}

void TF_EntryGrid5::B_SairClick() {
    close();
}

// No direction is passed, so clicking the same title again repeats the ascending order instead of
// reversing it.
void TF_EntryGrid5::CliqueTitulo(norva::DBGrid* grid, int column) {
    OrdenaPorTitulo(*grid->dataset(), grid->model()->fieldOf(column), {}, false);
}

// A column shown as ascending becomes DESC; one that is descending or unsorted becomes ASC. The
// title's indicator changes only after the statement has reopened, so a failure or an unnamed
// field leaves it as it was.
void TF_EntryGrid5::CliqueTituloCxGrid(norva::DBGrid* view, int column) {
    const bool ascendente = view->sortOrder(column) == Qt::AscendingOrder;
    if (OrdenaPorTitulo(*view->dataset(), view->model()->fieldOf(column),
                        ascendente ? QStringLiteral("DESC") : QStringLiteral("ASC"), false))
        view->setSortOrder(column, ascendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}
