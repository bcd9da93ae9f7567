-- Pallets in storage addresses of the cold chambers.
create schema pkg_pallet;

-- An address is allocated (alocado = 1) while at least one pallet stands there.
create function pkg_pallet.atualiza_alocacao(p_id_endereco_almoxarifado bigint) returns void
    language sql
as $$
    update norva_mat.endereco_almoxarifado e
       set alocado = case when exists (select 1 from norva_pcp.pallet p
                                        where p.id_endereco_almoxarifado = e.id_endereco_almoxarifado)
                          then 1 else 0 end
     where e.id_endereco_almoxarifado = p_id_endereco_almoxarifado;
$$;

-- Puts a pallet at an address of a chamber. A pallet already at that
-- address stays there (the addressing screen allocates its whole list
-- again at every reading); a pallet at another address moves. Refusals
-- are raised as errors with the operator's message.
create function pkg_pallet.alocar_pallet(
    p_id_pallet numeric, p_id_endereco_almoxarifado numeric, p_id_camara numeric) returns void
    language plpgsql
as $$
declare
    v_pallet    norva_pcp.pallet%rowtype;
    v_endereco  norva_mat.endereco_almoxarifado%rowtype;
    v_camara    norva_mat.camara%rowtype;
    v_nome      text;
    v_ocupados  integer;
    v_motivo    text;
    v_outro     record;
begin
    select * into v_pallet from norva_pcp.pallet where id_pallet = p_id_pallet for update;
    if not found then
        raise exception 'Pallet % não encontrado!', p_id_pallet;
    end if;
    if v_pallet.situacao not in ('I', 'C') then
        raise exception 'Operação não permitida! O Pallet % está na situação "%" e não pode ser endereçado.',
            v_pallet.id_pallet, v_pallet.situacao;
    end if;

    select * into v_endereco from norva_mat.endereco_almoxarifado
     where id_endereco_almoxarifado = p_id_endereco_almoxarifado for update;
    if not found then
        raise exception 'Endereço % não encontrado!', coalesce(p_id_endereco_almoxarifado::text, '(vazio)');
    end if;
    v_nome := v_endereco.busca || ' - ' || v_endereco.descricao;

    if v_pallet.id_endereco_almoxarifado = v_endereco.id_endereco_almoxarifado then
        return;
    end if;

    if v_endereco.ativo <> 1 then
        raise exception 'Endereço % está inativo! Não é possível endereçar o Pallet %.',
            v_nome, v_pallet.id_pallet;
    end if;

    if v_endereco.situacao = 'B' then
        select m.descricao into v_motivo
          from norva_mat.historico_bloqueio_endereco h
          left join norva_mat.motivo_bloqueio_endereco m
                 on m.id_motivo_bloqueio_endereco = h.id_motivo_bloqueio_endereco
         where h.id_endereco_almoxarifado = v_endereco.id_endereco_almoxarifado
           and h.tipo = 'B'
         order by h.data desc, h.id_historico_bloqueio_endereco desc
         limit 1;
        raise exception 'Endereço % está bloqueado%! Não é possível endereçar o Pallet %.',
            v_nome, coalesce(' pelo Motivo: "' || v_motivo || '"', ''), v_pallet.id_pallet;
    end if;

    if coalesce(p_id_camara, 0) <> 0 then
        select * into v_camara from norva_mat.camara where id_camara = p_id_camara;
        if not found then
            raise exception 'Câmara % não encontrada!', p_id_camara;
        end if;
        if v_camara.ativo <> 1 then
            raise exception 'Câmara % - % está inativa! Não é possível endereçar o Pallet %.',
                v_camara.codigo_camara, v_camara.descricao, v_pallet.id_pallet;
        end if;
        if v_endereco.id_camara is distinct from v_camara.id_camara then
            raise exception 'Endereço % não pertence à Câmara % - %!',
                v_nome, v_camara.codigo_camara, v_camara.descricao;
        end if;
    end if;

    select count(*) into v_ocupados
      from norva_pcp.pallet
     where id_endereco_almoxarifado = v_endereco.id_endereco_almoxarifado
       and id_pallet <> v_pallet.id_pallet;

    if v_endereco.tipo_endereco = 'U' and (v_ocupados > 0 or v_endereco.alocado = 1) then
        raise exception 'Endereço % já está alocado! Não é possível endereçar o Pallet %.',
            v_nome, v_pallet.id_pallet;
    end if;
    if v_endereco.tipo_endereco = 'C' and v_ocupados >= coalesce(v_endereco.numero_posicoes, 0) then
        raise exception 'Endereço % está lotado: capacidade para % Pallets e já existe(m) % Pallets endereçados.',
            v_nome, coalesce(v_endereco.numero_posicoes, 0), v_ocupados;
    end if;

    -- One product per address where the address says so. The stations check it first for their
    -- message; here, under the address's lock, two stations cannot both find the address free of
    -- other products. Refused with the stations' message and SQLSTATE NVMIX, which they map to it.
    if v_endereco.permite_misturar_produtos = 0 then
        select count(*) qtde_pallets, p.codigo_produto, p.descricao into v_outro
          from norva_pcp.pallet pa
          join norva_ven.produto p on p.sequencial_produto = pa.sequencial_produto
         where pa.id_endereco_almoxarifado = v_endereco.id_endereco_almoxarifado
           and pa.id_pallet <> v_pallet.id_pallet
           and pa.sequencial_produto is distinct from v_pallet.sequencial_produto
         group by p.codigo_produto, p.descricao
         order by p.codigo_produto
         limit 1;
        if found then
            raise exception using errcode = 'NVMIX',
                message = 'Já existem ' || v_outro.qtde_pallets || ' Pallets do Produto ' || v_outro.codigo_produto
                          || ' - ' || v_outro.descricao || ' endereçadas neste endereço, e não é permitido '
                          || 'misturar Produtos! Por favor, verifique!';
        end if;
        if v_pallet.sequencial_produto is null then
            raise exception using errcode = 'NVMIX',
                message = 'Em endereços que não permitem misturar produtos, não é permitido endereçar '
                          || 'pallets mistos! Por favor, verifique';
        end if;
    end if;

    update norva_pcp.pallet
       set id_endereco_almoxarifado = v_endereco.id_endereco_almoxarifado,
           id_camara = v_endereco.id_camara
     where id_pallet = v_pallet.id_pallet;

    perform pkg_pallet.atualiza_alocacao(v_endereco.id_endereco_almoxarifado);
    if v_pallet.id_endereco_almoxarifado is not null then
        perform pkg_pallet.atualiza_alocacao(v_pallet.id_endereco_almoxarifado);
    end if;
end
$$;

create function pkg_pallet.alocar_pallet(
    p_id_pallet double precision, p_id_endereco_almoxarifado double precision,
    p_id_camara double precision) returns void
    language sql
as $$
    select pkg_pallet.alocar_pallet(p_id_pallet::numeric, p_id_endereco_almoxarifado::numeric,
                                    p_id_camara::numeric)
$$;

-- Takes a pallet out of its address. A pallet at no address stays as it is.
create function pkg_pallet.desalocar_pallet(p_id_pallet numeric) returns void
    language plpgsql
as $$
declare
    v_pallet norva_pcp.pallet%rowtype;
begin
    select * into v_pallet from norva_pcp.pallet where id_pallet = p_id_pallet for update;
    if not found then
        raise exception 'Pallet % não encontrado!', p_id_pallet;
    end if;
    if v_pallet.id_endereco_almoxarifado is null then
        return;
    end if;

    perform 1 from norva_mat.endereco_almoxarifado
     where id_endereco_almoxarifado = v_pallet.id_endereco_almoxarifado for update;

    update norva_pcp.pallet
       set id_endereco_almoxarifado = null,
           id_camara = null
     where id_pallet = v_pallet.id_pallet;

    perform pkg_pallet.atualiza_alocacao(v_pallet.id_endereco_almoxarifado);
end
$$;

create function pkg_pallet.desalocar_pallet(p_id_pallet double precision) returns void
    language sql
as $$ select pkg_pallet.desalocar_pallet(p_id_pallet::numeric) $$;
