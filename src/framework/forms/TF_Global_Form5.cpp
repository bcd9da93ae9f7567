/*
 * Builds the window skeleton and turns raw Qt events into the steps a screen overrides.
 * Construction lays the toolbar above ClientArea and installs an application-wide event filter,
 * which offers a key press to FormKeyPress before the focused control gets it. The show, close and
 * change handlers at the end lead to FormShow, FormClose and retranslateUi. A descendant creates a
 * button with AdicionaBotao before its menu item, since AdicionaItemMenu works by clicking that
 * button.
 */
#include "TF_Global_Form5.h"

#include "platform/core/EventGuard.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kToolBarHeight = 37;
constexpr int kTopStripHeight = 5;
constexpr int kBevelHeight = 3;
constexpr int kButtonWidth = 65;
constexpr int kButtonHeight = 26;
// Slot less button width is the gap between toolbar items: 70 - 65 = 5 pixels.
constexpr int kButtonSlotWidth = 70;

QWidget* whiteStrip(QWidget* parent, const QString& name) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    // A child widget does not paint its palette background unless this is on; without it the white
    // set below would not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    return w;
}

} // namespace

TF_Global_Form5::TF_Global_Form5(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    // Button-face colour behind the controls.
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    setPalette(p);
    setAutoFillBackground(true);

    Panel_ToolBar = new QFrame(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->setFrameShape(QFrame::NoFrame);
    Panel_ToolBar->setFixedHeight(kToolBarHeight);
    Panel_ToolBar->setAutoFillBackground(true);
    QPalette white = Panel_ToolBar->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel_ToolBar->setPalette(white);

    Panel_TopToolBar = whiteStrip(Panel_ToolBar, QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(kTopStripHeight);
    ToolBar1 = whiteStrip(Panel_ToolBar, QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(kButtonHeight);
    ToolBar1->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-family: \"MS Sans Serif\"; "
                                           "font-weight: bold; } QToolButton:disabled { color: gray; }"));
    m_toolBarLayout = new QHBoxLayout(ToolBar1);
    m_toolBarLayout->setContentsMargins(0, 0, 0, 0);
    m_toolBarLayout->setSpacing(kButtonSlotWidth - kButtonWidth);
    // This stretch stays the last item of the row and pushes the buttons to the left.
    m_toolBarLayout->addStretch(1);
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    Bevel_Panel->setFixedHeight(kBevelHeight);

    auto* toolBarLayout = new QVBoxLayout(Panel_ToolBar);
    toolBarLayout->setContentsMargins(0, 0, 0, 0);
    toolBarLayout->setSpacing(0);
    toolBarLayout->addWidget(Panel_TopToolBar);
    toolBarLayout->addWidget(ToolBar1);
    toolBarLayout->addWidget(Bevel_Panel);

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(ClientArea, 1);

    // Every key of the window passes through FormKeyPress before its control sees it.
    qApp->installEventFilter(this);
}

TF_Global_Form5::~TF_Global_Form5() {
    // Taken off before QWidget destroys the children, so that events raised by that do not pass
    // through a half-destroyed window.
    qApp->removeEventFilter(this);
}

QToolButton* TF_Global_Form5::AdicionaBotao(const QString& objectName, std::function<void()> onClick) {
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(kButtonWidth, kButtonHeight);
    // A click leaves the focus where it is, so pressing a toolbar button does not make the edited
    // control lose it.
    button->setFocusPolicy(Qt::NoFocus);
    if (onClick)
        norva::connectGuarded(button, &QToolButton::clicked, this, onClick);
    // The last index belongs to the stretch: with two buttons present the count is 3 and the new
    // one goes in at 2.
    m_toolBarLayout->insertWidget(m_toolBarLayout->count() - 1, button);
    return button;
}

void TF_Global_Form5::AjustaLarguraBotao(QToolButton* button) {
    // The hint follows the current text, so the caption must be set first. A hint of 80 gives 80,
    // one of 40 gives 65.
    button->setFixedWidth(std::max(kButtonWidth, button->sizeHint().width()));
}

void TF_Global_Form5::AdicionaDivisor() {
    auto* divider = new QFrame(ToolBar1);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    m_toolBarLayout->insertWidget(m_toolBarLayout->count() - 1, divider);
}

QAction* TF_Global_Form5::AdicionaItemMenu(QMenu* menu, const QString& objectName,
                                           const QKeySequence& shortcut, QToolButton* button) {
    auto* action = new QAction(this);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // Clicking a disabled button does nothing, as a disabled menu item does.
    connect(action, &QAction::triggered, this, [button] { button->click(); });
    menu->addAction(action);
    // The menu alone would not make the shortcut active while it is hidden; the window has to hold
    // the action too.
    addAction(action);
    return action;
}

void TF_Global_Form5::DefineMenuContexto(QMenu* menu) {
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Each call adds a connection, so a second menu would open along with the first: call it once
    // per window.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& pos) { menu->popup(mapToGlobal(pos)); });
}

bool TF_Global_Form5::FormKeyPress(QKeyEvent*) {
    return false;
}

bool TF_Global_Form5::eventFilter(QObject* watched, QEvent* event) {
    // A key goes to the focused control (or the window when none has the focus) and then, when
    // ignored, to its parents: only its first receiver counts.
    QWidget* focused = QApplication::focusWidget();
    QWidget* firstReceiver = focused && focused->window() == this ? focused : this;
    if (event->type() == QEvent::KeyPress && watched == firstReceiver) {
        // Stays false when FormKeyPress fails, so the control still gets the key; true ends the
        // delivery here.
        bool consumed = false;
        norva::guarded([&] { consumed = FormKeyPress(static_cast<QKeyEvent*>(event)); });
        return consumed;
    }
    return QWidget::eventFilter(watched, event);
}

void TF_Global_Form5::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    // Only the first showing centres the window; later ones keep the place the user moved it to.
    // FormShow runs afterwards and may still move it.
    if (!m_centred) {
        m_centred = true;
        if (const QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    norva::guarded([this] { FormShow(); });
}

void TF_Global_Form5::closeEvent(QCloseEvent* event) {
    // A refusal or an error in the closing step keeps the screen open with its data.
    bool podeFechar = false;
    norva::guarded([&] {
        // The answer is copied out only after FormClose returns: if that throws, podeFechar keeps
        // its false.
        bool pode = true;
        FormClose(pode);
        podeFechar = pode;
    });
    if (podeFechar)
        event->accept();
    else
        event->ignore();
}

void TF_Global_Form5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
