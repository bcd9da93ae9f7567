-- A box is received at most once per returns entry, whichever station
-- reads it: the second insert of the same box number waits for the first
-- and then fails, and the reading tells the operator the box was read.
create unique index item_lote_devolucao_caixa_unica
    on norva_ven.item_lote_devolucao (id_lote_devolucao, numero_caixa);
