#pragma once

#include "TF_Global_Form5.h"

class QAction;
class QMenu;
class QToolButton;

// Base of the single dialogs: a sizeable window whose first toolbar button `B_Sair` closes it; the
// context menu `PopupMenu3` holds `Sair1` (Esc). Enter moves to the next control, wraps in grids
// and makes a line break in memos.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

protected:
    // Creation step (run by the constructor): pending window messages run first.
    void FormCreate();
    // Steps a descendant calls first from its own handlers of the same events.
    bool FormKeyPress(QKeyEvent* event) override;
    virtual void B_SairClick();
    void retranslateUi() override;
};
