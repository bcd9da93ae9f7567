#pragma once

#include <QString>

class QToolButton;
class QWidget;

// The "..." button beside an entry field that opens its search; it never takes the focus, so the
// field keeps it for F3 and for its exit check.
QToolButton* botaoBusca(const QString& nome, QWidget* parent);
