-- When each returned box was read: a second reading of the box is refused
-- naming it and this time. The server fills it on every insert path.
alter table norva_ven.item_lote_devolucao
    add column data_leitura timestamp(0) default localtimestamp(0);
