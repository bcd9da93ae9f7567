/*
 * Adds a closing button and an Esc menu item to the common window. Button, menu and key all end in
 * B_SairClick, whose close() still lets FormClose refuse.
 */
#include "TF_Single_Form5.h"

#include "EnterKey.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), [this] { B_SairClick(); });
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    // B_Sair must exist by now, because the menu item keeps this pointer to click it.
    Sair1 = AdicionaItemMenu(PopupMenu3, QStringLiteral("Sair1"), QKeySequence(Qt::Key_Escape), B_Sair);
    DefineMenuContexto(PopupMenu3);
    // During construction this call reaches only this class's version, so a descendant has to
    // label its own controls itself.
    retranslateUi();
    FormCreate();
}

void TF_Single_Form5::FormCreate() {
    // Pending window messages run before the descendant goes on building itself.
    QCoreApplication::processEvents();
}

bool TF_Single_Form5::FormKeyPress(QKeyEvent* event) {
    return TrataTeclaEnter(this, event, true);
}

void TF_Single_Form5::B_SairClick() {
    close();
}

void TF_Single_Form5::retranslateUi() {
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}
