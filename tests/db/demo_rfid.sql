-- The demo plant's RFID antenna and what its reception needs: the TCP
-- antenna of workstation DEMO that scripts/run serves, free tags, and a
-- product that moves by RFID in a report waiting for its entry, whose box
-- the order sold.
\c - norva
set role norva_user;

do $$
declare
    v_falta text[] := '{}';
    caso record;
begin
    for caso in select * from (values
        ('workstation DEMO TCP antenna',     'select 1 from norva_pcp.parametro_balanca p join norva_pcp.antena_rfid a using (id_antena_rfid) where p.codigo_empresa = 1 and p.estacao = ''DEMO'' and p.utiliza_rfid = 1 and a.tipo_comunicacao = ''T'' and a.ip = ''127.0.0.1'' and a.porta = 9302 and a.delimitador_rfid = chr(10) and a.tamanho_tag >= 26'),
        ('free tags of company 1',           'select 1 from norva_pcp.tag_rfid where codigo_empresa = 1 and id_registro_abate is null and id_lote_entrada is null and id_carcaca_pesagem is null having count(*) >= 3'),
        ('RFID product in a waiting report', 'select 1 from norva_ven.boletim_ocorrencia_dev_item i join norva_ven.produto p using (sequencial_produto) join norva_ven.boletim_ocorrencia_dev b using (id_boletim_ocorrencia_dev) where p.forma_movimentacao = ''R'' and b.gera_recepcao_fisica = 1 and not exists (select 1 from norva_ven.lote_devolucao l where l.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev)'),
        ('its box sold in the order',        'select 1 from norva_ven.boletim_ocorrencia_dev_item i join norva_ven.produto p using (sequencial_produto) join norva_pcp.lote_entrada l on l.sequencial_pedido = i.sequencial_pedido and l.sequencial_produto = i.sequencial_produto and l.numero_caixa = i.numero_caixa where p.forma_movimentacao = ''R'' and l.expedido = 1 and l.codigo_sif = i.codigo_sif')
        ) as v(descricao, consulta)
    loop
        execute 'select exists (' || caso.consulta || ')' into strict caso.consulta;
        if not caso.consulta::boolean then
            v_falta := v_falta || caso.descricao;
        end if;
    end loop;
    if cardinality(v_falta) > 0 then
        raise exception 'demo plant lacks: %', array_to_string(v_falta, '; ');
    end if;
end
$$;
