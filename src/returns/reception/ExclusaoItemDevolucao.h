#pragma once

namespace norva {
class Dataset;
}

// Deletes the current item of the reception grid (RecepcaoSql::ItensLoteDevolucao with its update
// object). An item on a pallet that is no longer open may go only when the pallet is closed, no other
// open returns pallet of the same entry was started since, and the operator agrees to reopen it;
// otherwise the refusal is shown and norva::Abort thrown with nothing changed. The pallet reopened and
// the row deleted are one transaction; the item's stock lot goes with the row and releases the RFID
// tag bound to it (NORVA_PCP.TAG_RFID keeps the tag, its lot set to null).
void ExcluiItemDevolucao(norva::Dataset& itens);
