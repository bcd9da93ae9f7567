-- Pallets are put into and taken out of storage addresses by the server;
-- refusals are errors with the operator's message and change nothing.
\ir lib/fixture.sql

\c - norva
set role norva_user;

create temporary table recusa (descricao text, pallet numeric, endereco numeric, camara numeric, mensagem text);
insert into recusa values
    ('pallet inexistente',  999999, 990001, 990001, 'Pallet 999999 não encontrado!'),
    ('endereço inexistente', 990001, 999999, 990001, 'Endereço 999999 não encontrado!'),
    ('pallet aberto (A)',   990005, 990001, 990001,
     'Operação não permitida! O Pallet 990005 está na situação "A" e não pode ser endereçado.'),
    ('endereço inativo',    990001, 990004, 990001,
     'Endereço 9004 - INATIVO está inativo! Não é possível endereçar o Pallet 990001.'),
    ('endereço bloqueado',  990001, 990005, 990001,
     'Endereço 9005 - BLOQUEADO está bloqueado pelo Motivo: "MANUTENCAO"! Não é possível endereçar o Pallet 990001.'),
    ('outra câmara',        990001, 990006, 990001,
     'Endereço 9006 - OUTRA CAMARA não pertence à Câmara 991 - CAMARA TESTE 1!'),
    ('câmara inativa',      990001, 990007, 990003,
     'Câmara 993 - CAMARA INATIVA está inativa! Não é possível endereçar o Pallet 990001.');

create function pg_temp.espera_recusa(p_pallet numeric, p_endereco numeric, p_camara numeric, p_mensagem text)
    returns void language plpgsql as $$
declare
    v_msg text;
begin
    begin
        perform pkg_pallet.alocar_pallet(p_pallet, p_endereco, p_camara);
    exception when raise_exception then
        get stacked diagnostics v_msg = message_text;
    end;
    if v_msg is distinct from p_mensagem then
        raise exception 'allocating pallet % to address %: expected "%", got "%"', p_pallet, p_endereco, p_mensagem, v_msg;
    end if;
end
$$;

create function pg_temp.confere(p_pallet numeric, p_endereco numeric, p_camara numeric) returns void
    language plpgsql as $$
declare
    v record;
begin
    select id_endereco_almoxarifado, id_camara into v from norva_pcp.pallet where id_pallet = p_pallet;
    if (v.id_endereco_almoxarifado, v.id_camara) is distinct from (p_endereco::bigint, p_camara::bigint) then
        raise exception 'pallet % should stand at address % of chamber %, stands at %', p_pallet, p_endereco, p_camara, v;
    end if;
end
$$;

create function pg_temp.alocado(p_endereco numeric) returns smallint
    language sql as $$
    select alocado from norva_mat.endereco_almoxarifado where id_endereco_almoxarifado = p_endereco
$$;

-- Every refusal, with nothing changed.
do $$
declare
    r recusa%rowtype;
begin
    for r in select * from recusa loop
        perform pg_temp.espera_recusa(r.pallet, r.endereco, r.camara, r.mensagem);
    end loop;
    if exists (select 1 from norva_pcp.pallet where id_endereco_almoxarifado is not null and id_pallet >= 990000)
       or exists (select 1 from norva_mat.endereco_almoxarifado where alocado = 1 and id_endereco_almoxarifado >= 990000) then
        raise exception 'a refused allocation changed a pallet or an address';
    end if;
end
$$;

-- Single address: one pallet; allocating it again is accepted.
select pkg_pallet.alocar_pallet(990001, 990001, 990001);
select pkg_pallet.alocar_pallet(990001, 990001, 990001);
do $$
begin
    perform pg_temp.confere(990001, 990001, 990001);
    if pg_temp.alocado(990001) <> 1 then
        raise exception 'single address not marked allocated';
    end if;
    perform pg_temp.espera_recusa(990002, 990001, 990001,
        'Endereço 9001 - UNICO já está alocado! Não é possível endereçar o Pallet 990002.');
end
$$;

-- Collective address of 2 positions, reached by double precision keys as
-- the product binds them; allocating a pallet that is there does not count twice.
select pkg_pallet.alocar_pallet(990002::float8, 990002::float8, 990001::float8);
select pkg_pallet.alocar_pallet(990003, 990002, 0);
select pkg_pallet.alocar_pallet(990003, 990002, null);
do $$
begin
    perform pg_temp.confere(990002, 990002, 990001);
    perform pg_temp.confere(990003, 990002, 990001);
    perform pg_temp.espera_recusa(990004, 990002, 990001,
        'Endereço 9002 - COLETIVO 2 está lotado: capacidade para 2 Pallets e já existe(m) 2 Pallets endereçados.');
end
$$;

-- An address without limit takes a pallet that moves from its single address.
select pkg_pallet.alocar_pallet(990001, 990003, 990001);
select pkg_pallet.alocar_pallet(990004, 990003, 990001);
do $$
begin
    perform pg_temp.confere(990001, 990003, 990001);
    if pg_temp.alocado(990001) <> 0 or pg_temp.alocado(990003) <> 1 then
        raise exception 'moving a pallet did not free its old address';
    end if;
end
$$;

-- Taking pallets out: the address stays allocated while a pallet stands
-- there; a pallet at no address is accepted as it is.
select pkg_pallet.desalocar_pallet(990003);
do $$
begin
    perform pg_temp.confere(990003, null, null);
    if pg_temp.alocado(990002) <> 1 then
        raise exception 'collective address freed while a pallet stands there';
    end if;
end
$$;
select pkg_pallet.desalocar_pallet(990002::float8);
select pkg_pallet.desalocar_pallet(990002);
do $$
declare
    v_msg text;
begin
    if pg_temp.alocado(990002) <> 0 then
        raise exception 'empty collective address still allocated';
    end if;
    begin
        perform pkg_pallet.desalocar_pallet(999999);
    exception when raise_exception then
        get stacked diagnostics v_msg = message_text;
    end;
    if v_msg is distinct from 'Pallet 999999 não encontrado!' then
        raise exception 'releasing an unknown pallet: got "%"', v_msg;
    end if;
end
$$;
