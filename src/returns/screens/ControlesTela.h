#pragma once

#include <QString>

class QToolButton;
class QWidget;
class TNumEdit;
namespace norva {
class DBDateEdit;
}

// Controls the returns screens build the same way.

// `widget` named `nome`, as the screens and their tests find it.
template <typename W> W* nomeado(W* widget, const QString& nome) {
    widget->setObjectName(nome);
    return widget;
}

// The "..." button beside an entry field that opens its search; it never takes the focus, so the
// field keeps it for F3 and for its exit check.
QToolButton* botaoBusca(const QString& nome, QWidget* parent);

// A numeric entry with `decimais` decimals, grouped when it has any.
TNumEdit* campoNumero(const QString& nome, int decimais, QWidget* parent);

// An empty date entry.
norva::DBDateEdit* campoData(const QString& nome, QWidget* parent);

// A field a scanner types into offers no copy or paste menu.
void semMenuDeContexto(QWidget* campo);
