/*
 * Shows one message in red inside a fixed-size window and waits until the user closes it.
 * MostraMensagemPadrao drives this: it builds the dialog, sets its font, text and sound flag, and
 * then enters the modal loop. Opening the window triggers showEvent, which reads the flag, so the
 * flag has to be set before exec(). When windows are not being presented, the same text goes to
 * the shared Dialogs object instead.
 */
#include "TF_MensagemPadrao.h"

#include "platform/core/Dialogs.h"
#include "platform/widgets/Sound.h"
#include "session/InstallationSettings.h"

#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

// The customized window flags ask for a title but no close button, so the mouse can only end the
// dialog through its own buttons. Escape still rejects it, as in any QDialog.
TF_MensagemPadrao::TF_MensagemPadrao(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      lblMsg(new QLabel(this)), btnOk(new QPushButton(this)), btnSim(new QPushButton(this)),
      btnNao(new QPushButton(this)),
      PlayerErro(QDir(InstallationSettings().soundFolder()).filePath(QStringLiteral("Erro.wav"))) {
    setObjectName(QStringLiteral("F_MensagemPadrao"));
    setFixedSize(710, 295);

    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setFixedSize(682, 242);
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    lblMsg->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPalette red = lblMsg->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblMsg->setPalette(red);

    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnSim->setObjectName(QStringLiteral("btnSim"));
    btnNao->setObjectName(QStringLiteral("btnNao"));
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    // Accepted is 1 and Rejected is 0, so Sim ends with 2 and Não with 3, which lets a caller tell
    // all four endings apart.
    connect(btnSim, &QPushButton::clicked, this, [this] { done(QDialog::Accepted + 1); });
    connect(btnNao, &QPushButton::clicked, this, [this] { done(QDialog::Accepted + 2); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSim);
    buttons->addWidget(btnNao);
    buttons->addWidget(btnOk);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMsg, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    retranslateUi();
}

void TF_MensagemPadrao::retranslateUi() {
    setWindowTitle(tr("Mensagem"));
    btnOk->setText(tr("Ok"));
    btnSim->setText(tr("&Sim"));
    btnNao->setText(tr("&Não"));
}

void TF_MensagemPadrao::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_MensagemPadrao::TocaSomErro() {
    // UltimoSom records which of the two sounds was given, so the result can be read after the
    // dialog has been shown.
    UltimoSom = norva::playSoundOrBeep(PlayerErro) ? Som::Arquivo : Som::Bipe;
}

void TF_MensagemPadrao::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (DisparaSomErro)
        TocaSomErro();
    // The text is painted before the sound ends (painting now, rather than running every pending
    // event, keeps a queued close from reaching the dialog before its modal loop runs).
    repaint();
}

void MostraMensagemPadrao(const QString& texto, int tamanhoFonte, bool tocaSom) {
    // Without windows, the font size and the sound flag have no effect, and the function returns
    // as soon as messageBox does.
    if (!norva::Dialogs::instance().presentsWindows()) {
        norva::Dialogs::instance().messageBox(texto.trimmed(), TF_MensagemPadrao::tr("Mensagem"),
                                              norva::Dialogs::Icon::Error, norva::Dialogs::Ok,
                                              norva::Dialogs::Ok);
        return;
    }
    auto dialog = std::make_unique<TF_MensagemPadrao>();
    // Zero or a negative size keeps the dialog's default font, because QFont accepts only point
    // sizes above zero.
    if (tamanhoFonte > 0) {
        QFont font = dialog->lblMsg->font();
        font.setPointSize(tamanhoFonte);
        dialog->lblMsg->setFont(font);
    }
    dialog->lblMsg->setText(texto.trimmed());
    dialog->DisparaSomErro = tocaSom;
    // The constructor creates all three buttons, and children of a dialog appear along with it.
    // The two that do not apply are therefore hidden before exec().
    dialog->btnSim->hide();
    dialog->btnNao->hide();
    dialog->btnOk->show();
    dialog->exec();
}
