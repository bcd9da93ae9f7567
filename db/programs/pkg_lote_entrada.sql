-- Stock lots. Two session variables tell why a lot is being deleted:
-- v_cancelando_impressao = 1 while the print of the lot's label is being
-- cancelled, with the reason in v_motivo_nao_impressao. Such deletions are
-- recorded in norva_pcp.lote_entrada_cancelamento.
create schema pkg_lote_entrada;

create function pkg_lote_entrada.set_cancelando_impressao(p_valor numeric) returns void
    language sql
as $$
    select set_config('pkg_lote_entrada.v_cancelando_impressao', coalesce(p_valor::text, ''), false);
$$;

create function pkg_lote_entrada.set_cancelando_impressao(p_valor double precision) returns void
    language sql
as $$ select pkg_lote_entrada.set_cancelando_impressao(p_valor::numeric) $$;

create function pkg_lote_entrada.set_motivo_nao_impressao(p_motivo text) returns void
    language sql
as $$
    select set_config('pkg_lote_entrada.v_motivo_nao_impressao', coalesce(p_motivo, ''), false);
$$;

create function pkg_lote_entrada.v_cancelando_impressao() returns numeric
    language sql stable
as $$
    select coalesce(nullif(current_setting('pkg_lote_entrada.v_cancelando_impressao', true), '')::numeric, 0);
$$;

create function pkg_lote_entrada.v_motivo_nao_impressao() returns text
    language sql stable
as $$
    select nullif(current_setting('pkg_lote_entrada.v_motivo_nao_impressao', true), '');
$$;

create function norva_pcp.lote_entrada_exclusao() returns trigger
    language plpgsql
as $$
begin
    if pkg_lote_entrada.v_cancelando_impressao() = 1 then
        insert into norva_pcp.lote_entrada_cancelamento
            (id_lote_entrada, numero_caixa, sequencial_produto, peso, motivo)
        values
            (old.id_lote_entrada, old.numero_caixa, old.sequencial_produto, old.peso,
             left(pkg_lote_entrada.v_motivo_nao_impressao(), 4000));
    end if;
    return old;
end
$$;

create trigger lote_entrada_exclusao
    before delete on norva_pcp.lote_entrada
    for each row execute function norva_pcp.lote_entrada_exclusao();
