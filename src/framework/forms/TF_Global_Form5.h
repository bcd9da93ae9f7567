#pragma once

#include <QKeySequence>
#include <QWidget>
#include <functional>

class QAction;
class QFrame;
class QHBoxLayout;
class QKeyEvent;
class QMenu;
class QToolButton;
class QVBoxLayout;

// The common window of every screen: a white toolbar strip across the top (`Panel_ToolBar` with
// `Panel_TopToolBar`, `ToolBar1` and the line `Bevel_Panel`) above the screen's own controls, which
// descendants put into `ClientArea`. The window sees keys before its controls (`FormKeyPress`) and
// relabels itself when the screen language changes (`retranslateUi`).
class TF_Global_Form5 : public QWidget {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);
    ~TF_Global_Form5() override;

    QFrame* Panel_ToolBar;
    QWidget* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    QWidget* ClientArea;

protected:
    // A flat toolbar button with its caption under the glyph; `clicked` runs through the event guard.
    QToolButton* AdicionaBotao(const QString& objectName, std::function<void()> onClick);
    void AdicionaDivisor();
    // Widens a toolbar button past the standard width when its current caption needs more room.
    void AjustaLarguraBotao(QToolButton* button);
    // A context-menu item whose shortcut works while the menu is closed; it clicks `button`.
    QAction* AdicionaItemMenu(QMenu* menu, const QString& objectName, const QKeySequence& shortcut,
                              QToolButton* button);
    // The context menu the window opens on a right click.
    void DefineMenuContexto(QMenu* menu);

    // Keys reach the window first; returns true when the key was consumed.
    virtual bool FormKeyPress(QKeyEvent* event);
    // Runs each time the window is shown (not when it is restored from minimised).
    virtual void FormShow() {}
    // Runs when the window is asked to close; `podeFechar` false keeps it open.
    virtual void FormClose(bool& podeFechar) { Q_UNUSED(podeFechar); }
    // Sets every caption and hint in the active language.
    virtual void retranslateUi() {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QHBoxLayout* m_toolBarLayout;
    bool m_centred = false;
};
