-- Inconsistencies of a failed online accounting, kept per session.
create schema pkg_inconsistencia_contabil;

-- Accounting routines record each inconsistency they find; it stays
-- pending (not listed) until grava_inconsistencia publishes it.
create function pkg_inconsistencia_contabil.registrar(
    p_codigo_empresa numeric, p_data timestamp, p_chave text, p_especie text,
    p_documento text, p_descricao_erro text) returns void
    language sql
as $$
    insert into norva_fis.inconsistencia_contabilizacao_dados
        (pendente, codigo_empresa, data, chave, especie, documento, descricao_erro)
    values (1, p_codigo_empresa, p_data, left(p_chave, 100), left(p_especie, 60),
            left(p_documento, 60), left(p_descricao_erro, 4000));
$$;

-- Lists the session's recorded inconsistencies in
-- norva_fis.inconsistencia_contabilizacao.
create function pkg_inconsistencia_contabil.grava_inconsistencia() returns void
    language sql security definer
    set search_path = pg_catalog
as $$
    update norva_fis.inconsistencia_contabilizacao_dados
       set pendente = 0
     where pid = pg_backend_pid()
       and inicio_sessao = norva.inicio_sessao()
       and pendente = 1;
$$;

-- Forgets every inconsistency of the session, listed or pending.
create function pkg_inconsistencia_contabil.zera_inconsistencia() returns void
    language sql security definer
    set search_path = pg_catalog
as $$
    delete from norva_fis.inconsistencia_contabilizacao_dados
     where pid = pg_backend_pid()
       and inicio_sessao = norva.inicio_sessao();
$$;

alter function pkg_inconsistencia_contabil.registrar(numeric, timestamp, text, text, text, text)
    security definer set search_path = pg_catalog;
