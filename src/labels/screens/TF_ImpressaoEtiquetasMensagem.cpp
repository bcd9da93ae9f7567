/*
 * Shows the operator a message in a frameless dialog of fixed size, sounds the error as it appears
 * and keeps the answer in `resultado`. The three buttons and Esc end in the SpeedButton click
 * methods, which store the answer before closing, so it is ready when the modal call returns. The
 * texts of Label1 and Panel1 belong to the host, which sets them before showing the dialog.
 */
#include "TF_ImpressaoEtiquetasMensagem.h"

#include "platform/core/EventGuard.h"
#include "platform/widgets/Sound.h"
#include "session/InstallationSettings.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

const QColor kVermelhoEscuro(191, 0, 0);

// Sizes are in pixels, like the fixed geometry below, so the letters keep their proportion to the
// boxes whatever the screen's font resolution.
QFont FonteTimes(int pixels, bool negrito) {
    QFont fonte(QStringLiteral("Times New Roman"));
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

} // namespace

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), Panel1(new QLabel(this)),
      Label1(new QLabel(Panel1)), SpeedButton1(new QPushButton(Panel1)),
      SpeedButton2(new QPushButton(Panel1)), SpeedButton3(new QPushButton(Panel1)),
      PopupMenu1(new QMenu(this)), Nao1(new QAction(this)),
      PlayerErro(QDir(InstallationSettings().soundFolder()).filePath(QStringLiteral("Erro.wav"))) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasMensagem"));
    setFixedSize(721, 130);

    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 0, 721, 130);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(4);
    Panel1->setAlignment(Qt::AlignCenter);
    // A plain label does not paint its background; without this the Window colour set below would
    // not show. darker(105) divides the brightness by 1.05, so a white base of 255 becomes about
    // 243.
    Panel1->setAutoFillBackground(true);
    QPalette painel = Panel1->palette();
    painel.setColor(QPalette::Window, painel.color(QPalette::Base).darker(105));
    painel.setColor(QPalette::WindowText, kVermelhoEscuro);
    Panel1->setPalette(painel);
    Panel1->setFont(FonteTimes(27, true));

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(24, 12, 677, 77);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->setFont(FonteTimes(24, true));
    QPalette texto = Label1->palette();
    texto.setColor(QPalette::WindowText, kVermelhoEscuro);
    Label1->setPalette(texto);

    // Listed from left to right. Each button is 137 wide, so 151 ends where 289 begins but for one
    // pixel, and 289 + 137 gives 426.
    const struct {
        QPushButton* botao;
        const char* nome;
        int x;
        void (TF_ImpressaoEtiquetasMensagem::*clique)();
    } botoes[] = {
        {SpeedButton2, "SpeedButton2", 151, &TF_ImpressaoEtiquetasMensagem::SpeedButton2Click},
        {SpeedButton1, "SpeedButton1", 289, &TF_ImpressaoEtiquetasMensagem::SpeedButton1Click},
        {SpeedButton3, "SpeedButton3", 426, &TF_ImpressaoEtiquetasMensagem::SpeedButton3Click},
    };
    for (const auto& b : botoes) {
        b.botao->setObjectName(QString::fromLatin1(b.nome));
        b.botao->setGeometry(b.x, 94, 137, 28);
        b.botao->setFont(FonteTimes(19, false));
        b.botao->setFlat(true);
        // Push buttons in a dialog are auto-default, and Enter would click one of them; turned
        // off, Enter does not pick an answer that way.
        b.botao->setAutoDefault(false);
        norva::connectGuarded(b.botao, &QPushButton::clicked, this, b.clique);
    }

    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Nao1->setObjectName(QStringLiteral("Nao1"));
    Nao1->setShortcut(QKeySequence(Qt::Key_Escape));
    Nao1->setVisible(false);
    PopupMenu1->addAction(Nao1);
    norva::connectGuarded(Nao1, &QAction::triggered, this, &TF_ImpressaoEtiquetasMensagem::SpeedButton3Click);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ponto) { PopupMenu1->popup(mapToGlobal(ponto)); });

    retranslateUi();
}

// Runs at construction and again on each language change; the host's message is left as it is.
void TF_ImpressaoEtiquetasMensagem::retranslateUi() {
    SpeedButton1->setText(tr("&OK"));
    SpeedButton2->setText(tr("&Sim"));
    SpeedButton3->setText(tr("&Não"));
    Nao1->setText(tr("&Não"));
}

void TF_ImpressaoEtiquetasMensagem::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// The sound belongs to the showing, not to construction, so a dialog that is reused sounds again
// and takes up a `PlayerErro` changed in between.
void TF_ImpressaoEtiquetasMensagem::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    UltimoSom = norva::playSoundOrBeep(PlayerErro) ? Som::Arquivo : Som::Bipe;
}

// QDialog also calls this when a visible dialog is closed by the window system, so that leaves 7
// as well.
void TF_ImpressaoEtiquetasMensagem::reject() {
    // Esc, the dialog's own way of declining, answers "Não".
    SpeedButton3Click();
}

// focusWidget() is null when no child has had the focus; then there is nothing to clear.
void TF_ImpressaoEtiquetasMensagem::TiraFoco() {
    if (QWidget* foco = focusWidget())
        foco->clearFocus();
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton1Click() {
    resultado = 1;
    done(QDialog::Accepted);
}

// "Sim" and "OK" both close with Accepted, so the dialog's return code cannot tell them apart; the
// host has to read `resultado`, 6 or 1.
void TF_ImpressaoEtiquetasMensagem::SpeedButton2Click() {
    TiraFoco();
    resultado = 6;
    done(QDialog::Accepted);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton3Click() {
    TiraFoco();
    resultado = 7;
    // The base version is named on purpose: the virtual reject() calls this method and would
    // recurse without end.
    QDialog::reject();
}
