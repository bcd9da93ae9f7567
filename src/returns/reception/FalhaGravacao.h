#pragma once

#include <QString>

namespace norva {
class DatabaseError;
}

// How a failed write of a returned item reaches the operator.

// The server's refusal of an item in entry `entrada` (db/programs: the entry is closed, or another
// station is closing it and the wait passed the registration's lock limit) in the operator's language;
// empty for any other error.
QString RecusaDaEntrada(const norva::DatabaseError& erro, const QString& entrada);

// A commit the connection went with may have reached the server. After the reconnect the item is
// looked up by the id it was inserted with: true when the server has it (the registration goes on as
// after a normal commit), false when it has not. When the server cannot be asked either, raises the
// loss saying that whether box `numeroCaixa` was registered is unknown, never that it was cancelled.
bool ItemGravado(const norva::DatabaseError& perda, double idItemLoteDevolucao, const QString& numeroCaixa);
