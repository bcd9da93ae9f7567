-- The destination market an address is kept for: pallets of another market
-- may not stand there. Null: the address takes pallets of any market.
alter table norva_mat.endereco_almoxarifado
    add column id_destino_abate bigint references norva_pec.destino_abate;
