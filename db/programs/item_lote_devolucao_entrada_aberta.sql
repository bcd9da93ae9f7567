-- An item goes only into an open returns entry, whichever station inserts
-- it. The entry row is read FOR SHARE: an insert waits for a closing in
-- progress (which holds the row while the integration endpoint answers)
-- and is refused once that closing commits; a closing waits for the
-- inserts in progress. The refusals have states of their own, which the
-- reception shows in the operator's language:
--   NV001  the entry is closed;
--   NV002  the wait for a closing in progress passed the lock_timeout the
--          inserting session set.

create function norva_ven.item_lote_devolucao_entrada_aberta() returns trigger
    language plpgsql
as $$
declare
    encerramento timestamp;
begin
    begin
        select data_encerramento
          into encerramento
          from norva_ven.lote_devolucao
         where id_lote_devolucao = new.id_lote_devolucao
           for share;
    exception
        when lock_not_available then
            raise exception 'A entrada % está sendo encerrada em outra estação.', new.id_lote_devolucao
                using errcode = 'NV002';
    end;
    if encerramento is not null then
        raise exception 'A entrada % está encerrada: ela não recebe mais caixas.', new.id_lote_devolucao
            using errcode = 'NV001';
    end if;
    return new;
end
$$;

create trigger item_lote_devolucao_entrada_aberta
    before insert on norva_ven.item_lote_devolucao
    for each row execute function norva_ven.item_lote_devolucao_entrada_aberta();
