-- The deletion of a label's lot whose print was cancelled, called as the
-- label generator calls it: the product's login with its role.

-- A lot the server refuses to delete, as a site rule might.
create function public.recusa_exclusao_teste() returns trigger language plpgsql as $$
begin
    if old.numero_caixa = 'PRESO' then
        raise exception 'lote preso';
    end if;
    return old;
end
$$;
create trigger recusa_exclusao before delete on norva_pcp.lote_entrada
    for each row execute function public.recusa_exclusao_teste();
insert into norva_pcp.lote_entrada (id_lote_entrada, numero_caixa, peso) values
    (990001, 'CX990001', 12.5), (990002, 'PRESO', 10);

\c - norva
set role norva_user;

do $$
declare
    v text;
begin
    perform pkg_lote_entrada.excluir_lote_nao_impresso(990001::float8, '04-Falha na impressão');
    if exists (select 1 from norva_pcp.lote_entrada where id_lote_entrada = 990001) then
        raise exception 'the lot was not deleted';
    end if;
    select string_agg(concat_ws(' ', id_lote_entrada, numero_caixa, peso, motivo, usuario = session_user), ',')
      into v from norva_pcp.lote_entrada_cancelamento;
    if v is distinct from '990001 CX990001 12.500 04-Falha na impressão t' then
        raise exception 'cancellation recorded as %', v;
    end if;
    if pkg_lote_entrada.v_cancelando_impressao() <> 0 then
        raise exception 'the cancellation flag stayed up';
    end if;

    begin
        perform pkg_lote_entrada.excluir_lote_nao_impresso(990002::float8, '01-x');
        raise exception 'a refused deletion passed';
    exception when others then
        if sqlerrm <> 'lote preso' then
            raise;
        end if;
    end;
    if pkg_lote_entrada.v_cancelando_impressao() <> 0 then
        raise exception 'the cancellation flag stayed up after a refused deletion';
    end if;

    -- An ordinary deletion afterwards is no cancelled print.
    delete from norva_pcp.lote_entrada where numero_caixa like 'CX99%';
    insert into norva_pcp.lote_entrada (id_lote_entrada, numero_caixa) values (990003, 'CX990003');
    delete from norva_pcp.lote_entrada where id_lote_entrada = 990003;
    if (select count(*) from norva_pcp.lote_entrada_cancelamento) <> 1 then
        raise exception 'an ordinary deletion was recorded as a cancelled print';
    end if;
end
$$;
