/*
 * Shows error messages to the operator one at a time in a frameless modal form. The handler
 * installed by routeUnhandledErrorsToErrorForm passes each message to Translate, which queues it;
 * exibe then has MensagemUsuario look up a readable text in the database and shows that. The raw
 * message stays in sMensagemTecnica so that the operator can copy both texts from the popup menu.
 */
#include "TF_Erro.h"

#include "TF_ProcessarContabilizacaoInconsistencia.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventGuard.h"
#include "platform/database/Query.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// Null until the shared dialogs are created and again once they are freed, so users must test it.
TF_Erro* F_Erro = nullptr;

TF_Erro::TF_Erro(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), Image1(new QLabel(this)),
      Image2(new QLabel(this)), Memo1(new QPlainTextEdit(this)), PopupMenu1(new QMenu(this)),
      Copiarinformaestcnicas1(new QAction(this)), Fechar1(new QAction(this)),
      SpeedButton1(new QPushButton(this)) {
    setObjectName(QStringLiteral("F_Erro"));
    resize(460, 220);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, QColor(Qt::darkBlue));
    white.setColor(QPalette::ButtonText, QColor(Qt::darkBlue));
    setPalette(white);

    // The background picture is the form's own white frame; the icon is the platform's error sign.
    Image1->setObjectName(QStringLiteral("Image1"));
    // Image1 also serves as the container: the layout set on it below holds the icon, the text and
    // the button.
    Image1->setFrameStyle(QFrame::Box);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    Image2->setAlignment(Qt::AlignTop);

    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(Memo1->mapToGlobal(pos)); });

    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    norva::connectGuarded(Copiarinformaestcnicas1, &QAction::triggered, this,
                          &TF_Erro::Copiarinformaestcnicas1Click);
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    connect(Fechar1, &QAction::triggered, this, &QDialog::accept);
    PopupMenu1->addAction(Copiarinformaestcnicas1);
    PopupMenu1->addAction(Fechar1);
    // The popup menu alone would not make the shortcuts work while it is closed; the action must
    // also belong to the form.
    addAction(Fechar1);

    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setFlat(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    // Return and Enter are left to the shortcuts of Fechar1, so the button does not act as a
    // default button as well.
    SpeedButton1->setAutoDefault(false);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::accept);

    auto* content = new QHBoxLayout;
    content->addWidget(Image2);
    content->addWidget(Memo1, 1);
    auto* inner = new QVBoxLayout(Image1);
    inner->addLayout(content, 1);
    inner->addWidget(SpeedButton1, 0, Qt::AlignRight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
    retranslateUi();
}

void TF_Erro::retranslateUi() {
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
    SpeedButton1->setText(tr("&OK"));
}

void TF_Erro::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// Returns the raw message when the database function gives a blank text or the query throws, so
// the operator is never left with an empty form.
QString TF_Erro::MensagemUsuario(const QString& mensagemTecnica) {
    try {
        norva::Query q;
        q.setSql(QStringLiteral("select pkg_erro.mensagem_erro(:1) mensagem"));
        q.setParam(QStringLiteral("1"), mensagemTecnica);
        q.open();
        const QString mensagem = q.asString(QStringLiteral("mensagem"));
        if (!mensagem.trimmed().isEmpty())
            return mensagem;
    } catch (const std::exception&) {
        // No session or a lost connection: an error about the error would hide the first one.
    }
    return mensagemTecnica;
}

// exec() in exibe runs a nested event loop, so this can be called again while a form is open. The
// inner call only queues its message and returns; the outer loop shows it later. If B is raised
// while A is on screen, B appears once A is closed.
void TF_Erro::Translate(const QString& mensagem) {
    m_pendentes.append(mensagem);
    // An error raised while the form is on screen waits for the operator to close the one shown.
    if (m_exibindo)
        return;
    m_exibindo = true;
    try {
        while (!m_pendentes.isEmpty())
            exibe(m_pendentes.takeFirst());
    } catch (...) {
        // Without this reset every later message would be queued and none shown. Messages still
        // waiting are dropped with the failed one.
        m_exibindo = false;
        m_pendentes.clear();
        throw;
    }
    m_exibindo = false;
}

// Shows one message and returns once it has been dealt with, which is what keeps the queue in
// Translate in order. The CTB_ONLINE test looks at the raw text, before any lookup.
void TF_Erro::exibe(const QString& mensagem) {
    if (mensagem.contains(u"CTB_ONLINE")) {
        // The server's own text means nothing to the operator here: the list of what it found does.
        ProcessaInconsistenciasContabeis();
        return;
    }
    sMensagemTecnica = mensagem;
    Memo1->setPlainText(MensagemUsuario(mensagem));
    Memo1->moveCursor(QTextCursor::Start);
    // exec() would block until someone closed the form, so without windows the text goes to
    // norva::Dialogs. The memo is filled first because its text is what is passed on.
    if (!norva::Dialogs::instance().presentsWindows()) {
        norva::Dialogs::instance().error(Memo1->toPlainText());
        return;
    }
    SpeedButton1->setFocus();
    exec();
}

// Copies the text on screen and then the raw message, each under its heading with a blank line
// between them. The two are the same when no readable text was found.
void TF_Erro::Copiarinformaestcnicas1Click() {
    const QStringList linhas{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(),
                             QString(), QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QApplication::clipboard()->setText(linhas.join(u'\n') + u'\n');
}

void routeUnhandledErrorsToErrorForm() {
    // F_Erro is tested at each error, not at installation, so the handler may be installed before
    // the form exists and keeps working after it is freed.
    norva::setUnhandledErrorHandler([](const QString& message) {
        if (F_Erro)
            F_Erro->Translate(message);
        else
            norva::Dialogs::instance().error(message);
    });
}
