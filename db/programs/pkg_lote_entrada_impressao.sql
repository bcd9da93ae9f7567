-- Deleting the lot of a label whose print was cancelled: the deletion is
-- recorded with its reason (norva_pcp.lote_entrada_cancelamento) because
-- v_cancelando_impressao is 1 while it runs; it is 0 again afterwards, also
-- when the deletion fails.
create function pkg_lote_entrada.excluir_lote_nao_impresso(p_id_lote_entrada numeric, p_motivo text) returns void
    language plpgsql
as $$
begin
    perform pkg_lote_entrada.set_cancelando_impressao(1::numeric);
    perform pkg_lote_entrada.set_motivo_nao_impressao(p_motivo);
    delete from norva_pcp.lote_entrada where id_lote_entrada = p_id_lote_entrada;
    perform pkg_lote_entrada.set_cancelando_impressao(0::numeric);
exception
    when others then
        perform pkg_lote_entrada.set_cancelando_impressao(0::numeric);
        raise;
end
$$;

create function pkg_lote_entrada.excluir_lote_nao_impresso(p_id_lote_entrada double precision, p_motivo text) returns void
    language sql
as $$ select pkg_lote_entrada.excluir_lote_nao_impresso(p_id_lote_entrada::numeric, p_motivo) $$;
