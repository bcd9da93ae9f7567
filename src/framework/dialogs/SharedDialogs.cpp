/*
 * Creates the shared dialogs behind their global pointers and frees them either on request or when
 * the owner object is destroyed, whichever comes first.
 */
#include "SharedDialogs.h"

#include "TF_Erro.h"
#include "framework/filter/TF_FiltroGlobal2.h"
#include "framework/search/TF_PesquisaGlobal.h"
#include "framework/search/TF_PesquisaGlobal5.h"
#include "framework/search/TF_PesquisaGlobal5Report.h"

#include <QObject>

namespace {

template <typename T> void libera(T*& global) {
    T* dialog = global;
    global = nullptr;
    delete dialog;
}

// Windows cannot have a plain object as parent: the owner frees them when it goes, unless they went first.
template <typename T> void cria(T*& global, QObject* owner) {
    global = new T();
    // The dialog is the connection's context object, so freeing it earlier also drops the
    // connection, and the owner's end does not free it twice.
    QObject::connect(owner, &QObject::destroyed, global, [&global] { libera(global); });
}

} // namespace

void CriaDialogosCompartilhados(QObject* owner) {
    cria(F_PesquisaGlobal, owner);
    cria(F_PesquisaGlobal2, owner);
    cria(F_PesquisaGlobal5, owner);
    cria(F_PesquisaGlobal5Report, owner);
    cria(F_Erro, owner);
    RegistraTF_FiltroGlobal2();
}

void LiberaDialogosCompartilhados() {
    libera(F_PesquisaGlobal);
    libera(F_PesquisaGlobal2);
    libera(F_PesquisaGlobal5);
    libera(F_PesquisaGlobal5Report);
    libera(F_Erro);
}
