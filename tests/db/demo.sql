-- The demo plant of the template is complete and consistent enough to walk
-- the screens: what each screen reads for company 1 and workstation DEMO.
\c - norva
set role norva_user;

do $$
declare
    v_falta text[] := '{}';
    caso record;
begin
    -- Each check: a description and a query that must find a row.
    for caso in select * from (values
        ('company 1',                        'select 1 from norva_fis.empresa where codigo_empresa = 1'),
        ('installation row',                 'select 1 from norva.config_norva'),
        ('permission row of the login',      'select 1 from norva.usuario_permissao where usuario = ''norva'' and no_insert = 0'),
        ('sales parameters',                 'select 1 from norva_ven.parametros where codigo_empresa = 1 and almoxarifado_devolucao is not null'),
        ('plant parameters',                 'select 1 from norva_pcp.parametros where codigo_empresa = 1 and layout_pallet_homogeneo is not null'),
        ('label-number parameters',          'select 1 from norva_pcp.parametro_numero_etiqueta p join norva_fis.empresa e using (codigo_empresa) where codigo_empresa = 1'),
        ('operator who may type codes',      'select 1 from norva_rh.funcionario where username = ''norva'' and codbar_manual_dev_fisica = 1'),
        ('active vehicle',                   'select 1 from norva_fro.equipamento where ativo_inativo = ''A'' and norva_fro.descricao_equipamento(codigo_equipamento) is not null'),
        ('inactive vehicle',                 'select 1 from norva_fro.equipamento where ativo_inativo = ''I'''),
        ('carrier',                          'select 1 from norva_ven.transportadora'),
        ('EAN codes of the company',         'select 1 from norva_ven.produto_ean where codigo_empresa = 1 having count(*) >= 4'),
        ('pallet capacity',                  'select 1 from norva_ven.produto where quantidade_caixa_pallet > 0'),
        ('packaging tare',                   'select 1 from norva_ven.produto p where norva_ven.peso_bruto_produto(p.sequencial_produto, 0, 1, 1) > 0'),
        ('bone-in product',                  'select 1 from norva_ven.produto where tipo_classificacao = ''CCO'''),
        ('composed product',                 'select 1 from norva_ven.produto p where exists (select 1 from pkg_produto.ppl_composicao(p.sequencial_produto, 0, 1))'),
        ('weight-break reason',              'select 1 from norva_ven.motivo_devolucao_venda where quebra_peso = 1'),
        ('destination without chamber',      'select 1 from norva_ven.destino_recepcao_produto where ativo = 1 and id_camara is null'),
        ('destination with chamber',         'select 1 from norva_ven.destino_recepcao_produto where ativo = 1 and id_camara is not null'),
        ('single address',                   'select 1 from norva_mat.endereco_almoxarifado where tipo_endereco = ''U'' and situacao = ''L'' and ativo = 1'),
        ('collective address',               'select 1 from norva_mat.endereco_almoxarifado where tipo_endereco = ''C'' and numero_posicoes > 0'),
        ('unlimited address',                'select 1 from norva_mat.endereco_almoxarifado where tipo_endereco = ''L'''),
        ('blocked address with its reason',  'select 1 from norva_mat.endereco_almoxarifado e join norva_mat.historico_bloqueio_endereco h using (id_endereco_almoxarifado) join norva_mat.motivo_bloqueio_endereco m using (id_motivo_bloqueio_endereco) where e.situacao = ''B'' and h.tipo = ''B'''),
        ('integral report',                  'select 1 from norva_ven.boletim_ocorrencia_dev where gera_recepcao_fisica = 1 and operacao = ''I'''),
        ('partial report',                   'select 1 from norva_ven.boletim_ocorrencia_dev where gera_recepcao_fisica = 1 and operacao = ''P'''),
        ('report item with weight break',    'select 1 from norva_ven.boletim_ocorrencia_dev_item i join norva_ven.motivo_devolucao_venda m using (codigo_motivo_devolucao_venda) join norva_ven.boletim_ocorrencia_dev b using (id_boletim_ocorrencia_dev) where m.quebra_peso = 1 and b.gera_recepcao_fisica = 1'),
        ('reports without entry to choose',  'select 1 from norva_ven.boletim_ocorrencia_dev b where gera_recepcao_fisica = 1 and not exists (select 1 from norva_ven.lote_devolucao l where l.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev) having count(*) >= 2'),
        ('entry note of a report',           'select 1 from norva_ven.boletim_ocorrencia_dev b join norva_mat.nota_entrada n using (sequencial_nota_entrada)'),
        ('shipped boxes of closed orders',   'select 1 from norva_pcp.lote_entrada l join norva_ven.item_pedido_lote il using (id_item_pedido_lote) join norva_ven.item_pedido i using (sequencial_item_pedido) join norva_ven.pedido p on p.sequencial_pedido = i.sequencial_pedido where p.situacao = ''F'' and l.expedido = 1 and l.codigo_sif is not null having count(*) >= 5'),
        ('box layouts by length',            'select 1 from norva_pcp.parametro_codigo_barras where campo_chave in (8, 37, 43) having count(*) = 3'),
        ('workstation DEMO network scale',   'select 1 from norva_pcp.parametro_balanca p join norva_pcp.parametro_balanca_item i using (id_parametro_balanca) where p.codigo_empresa = 1 and p.estacao = ''DEMO'' and i.comunicacao = ''I'' and i.ip = ''127.0.0.1'' and i.ip_porta = 9301 and i.padrao = 1 and p.tipo_leitor = ''L'''),
        ('label layouts of the parameters',  'select 1 from norva_ven.parametros v join norva_ven.layout_exp t on t.id_layout_exp = v.id_layout_testeira_recepcao join norva_ven.layout_exp d on d.id_layout_exp = v.id_layout_tendal_recepcao where t.novo_layout = 1 and t.ativo = 1 and coalesce(d.novo_layout, 0) = 0 and exists (select 1 from norva_ven.layout_exp_registro r where r.id_layout_exp = d.id_layout_exp)'),
        ('pallet label layout',              'select 1 from norva_pcp.parametros p join norva_ven.layout_exp l on l.id_layout_exp = p.layout_pallet_homogeneo where l.ativo = 1 and l.layout_etiqueta like ''%<<CODBAR>>%'''),
        ('mixed pallet label layout',        'select 1 from norva_ven.layout_exp where tipo = ''PALLET'' and ativo = 1 and layout_etiqueta like ''%PALLET MISTO%<<CODBAR>>%'''),
        ('pallet at an allocated address',   'select 1 from norva_pcp.pallet p join norva_mat.endereco_almoxarifado e using (id_endereco_almoxarifado) where e.alocado = 1 and p.tipo = ''N'''),
        ('mixed pallet at an address',       'select 1 from norva_pcp.pallet where tipo = ''M'' and id_endereco_almoxarifado is not null'),
        ('pallet waiting for an address',    'select 1 from norva_pcp.pallet where situacao = ''C'' and id_endereco_almoxarifado is null and id_destino_abate is not null'),
        ('address kept for a market',        'select 1 from norva_mat.endereco_almoxarifado where id_destino_abate is not null'),
        ('graphics package of a layout',     'select 1 from norva_ven.layout_exp_grf g join norva_pcp.arquivos_grf a using (id_pacote_grf)'),
        ('integration API and resources',    'select 1 from norva_mat.integracao_api a join norva_mat.integracao_recurso r using (id_integracao_api) where a.url = ''http://127.0.0.1:8089/'' and r.nome_recurso in (''DEVOLUCAOFISICA'', ''RecebimentoProdutos'') having count(*) = 2')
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

-- Every sequence continues after the keys of its table.
\c - postgres
do $$
declare
    s record;
    v_maximo bigint;
    v_proximo bigint;
begin
    for s in
        select n.nspname as esquema, c.relname as sequencia, t.relname as tabela, a.attname as coluna
          from pg_class c
          join pg_namespace n on n.oid = c.relnamespace
          join pg_class t on t.relnamespace = n.oid and t.relkind = 'r' and 'sq_' || t.relname = c.relname
          join pg_constraint k on k.conrelid = t.oid and k.contype = 'p' and array_length(k.conkey, 1) = 1
          join pg_attribute a on a.attrelid = t.oid and a.attnum = k.conkey[1]
         where c.relkind = 'S'
    loop
        execute format('select max(%I) from %I.%I', s.coluna, s.esquema, s.tabela) into v_maximo;
        v_proximo := nextval(format('%I.%I', s.esquema, s.sequencia));
        if v_proximo <= coalesce(v_maximo, 0) then
            raise exception 'sequence %.% gives % but table % already has key %',
                s.esquema, s.sequencia, v_proximo, s.tabela, v_maximo;
        end if;
    end loop;
end
$$;

-- A returned box gets a label whose bar code the plant's layout reads back:
-- the box label layout's query, run for the new stock lot, gives a code of
-- a layout's length whose fields are the box number and the product's EAN.
insert into norva_ven.item_lote_devolucao
    (id_lote_devolucao, id_boletim_ocorrencia_dev_item, sequencial_produto, peso, quantidade, numero_caixa,
     codigo_sif, data_producao, forma_entrada, codigo_almoxarifado, id_idioma, id_destino_devolucao)
values (1, 1, 1, 20.350, 1, '00010001', 1234, current_date - 10, 'L', 1, 1, 1);

do $$
declare
    v_lote   bigint;
    v_sql    text;
    v_codigo text;
    v_campo  record;
    v_lido   jsonb := '{}';
begin
    select le.id_lote_entrada into strict v_lote
      from norva_pcp.lote_entrada le
      join norva_ven.item_lote_devolucao i using (id_item_lote_devolucao)
     where i.id_lote_devolucao = 1;
    select sql into strict v_sql from norva_ven.parametros p
      join norva_ven.layout_exp l on l.id_layout_exp = p.id_layout_testeira_recepcao
     where p.codigo_empresa = 1;
    execute 'select "CODBAR" from (' || replace(v_sql, ':ID_LOTE_ENTRADA', '$1') || ') x'
       into strict v_codigo using v_lote;
    for v_campo in
        select i.coluna_relacionada, i.posicao, i.qtd_digitos
          from norva_pcp.parametro_codigo_barras p
          join norva_pcp.item_parametro_codigo_barras i using (id_parametro_codigo_barras)
         where p.campo_chave = length(v_codigo)
    loop
        v_lido := v_lido || jsonb_build_object(v_campo.coluna_relacionada,
                                               substr(v_codigo, v_campo.posicao, v_campo.qtd_digitos));
    end loop;
    if v_lido->>'NUMERO_CAIXA' is distinct from '00010001'
       or v_lido->>'EAN13' is distinct from '7891234000011'
       or v_lido->>'PESO_LIQUIDO' is distinct from '0020350'
       or v_lido->>'NUMERO_DECIMAIS' is distinct from '3' then
        raise exception 'label code % does not read back (read %)', v_codigo, v_lido;
    end if;
end
$$;
