-- Session settings of the product.

-- Dates as day/month/year on input and ISO on output, so that texts such
-- as 31/12/2024 read as the product writes them.
create function norva.set_nls_parameters() returns void
    language plpgsql
as $$
begin
    perform set_config('datestyle', 'ISO, DMY', false);
    perform set_config('intervalstyle', 'postgres', false);
end
$$;

-- Removes the rows that sessions which no longer exist left in the
-- session-private tables: hand-over rows (a host that wrote its password
-- and never reached the plug-in), key lists and accounting inconsistencies.
-- The plug-in runs it on every DBSync; an administrator may also schedule
-- it. A session is named by its process id and start time, so a reused
-- process id does not keep an ended session's rows alive. It runs with its
-- owner's rights: the product's role has none on the tables and sees no
-- start time of other users' sessions.
create function norva.limpar_sessoes_encerradas() returns void
    language sql volatile security definer
    set search_path = pg_catalog
as $$
    delete from norva.norva_session_dados d
     where not exists (select 1 from pg_stat_activity a
                        where a.pid = d.pid and a.backend_start = d.inicio_sessao);
    delete from norva.clausula_in_dados d
     where not exists (select 1 from pg_stat_activity a
                        where a.pid = d.pid and a.backend_start = d.inicio_sessao);
    delete from norva_fis.inconsistencia_contabilizacao_dados d
     where not exists (select 1 from pg_stat_activity a
                        where a.pid = d.pid and a.backend_start = d.inicio_sessao);
$$;
