-- Rights of the product's role. The base tables of the session-private
-- views (norva_session_dados, clausula_in_dados,
-- inconsistencia_contabilizacao_dados) get no rights: sessions reach their
-- own rows through the views only. Permission flags are read-only.

do $$
declare
    v_esquema text;
begin
    foreach v_esquema in array array[
        'norva', 'norva_fis', 'norva_fin', 'norva_rh', 'norva_fro', 'norva_mat',
        'norva_ven', 'norva_pcp', 'norva_pec',
        'pkg_norva', 'pkg_erro', 'pkg_inconsistencia_contabil', 'pkg_layout_exp',
        'pkg_produto', 'pkg_item_lote_devolucao', 'pkg_parametro_balanca_item',
        'pkg_pallet', 'pkg_lote_entrada', 'pkg_conta_corrente_lote',
        'pkg_historico_horas_tabela_pcp', 'pkg_nota_entrada']
    loop
        execute format('grant usage on schema %I to norva_user', v_esquema);
        execute format('grant select, insert, update, delete on all tables in schema %I to norva_user', v_esquema);
        execute format('grant usage, select on all sequences in schema %I to norva_user', v_esquema);
        execute format('grant execute on all functions in schema %I to norva_user', v_esquema);
    end loop;
end
$$;

revoke all on norva.norva_session_dados, norva.clausula_in_dados,
              norva_fis.inconsistencia_contabilizacao_dados from norva_user;
revoke insert, update, delete on norva.usuario_permissao from norva_user;
revoke insert, update, delete on pkg_erro.mensagem_restricao from norva_user;
