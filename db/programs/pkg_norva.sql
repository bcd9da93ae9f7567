-- The session's current company and the user's permission flags.
create schema pkg_norva;

create function pkg_norva.set_empresa(p_codigo_empresa numeric) returns void
    language sql
as $$
    select set_config('pkg_norva.empresa', coalesce(p_codigo_empresa::text, ''), false);
$$;

-- Keys reach the server as double precision values from the product.
create function pkg_norva.set_empresa(p_codigo_empresa double precision) returns void
    language sql
as $$ select pkg_norva.set_empresa(p_codigo_empresa::numeric) $$;

create function pkg_norva.get_empresa() returns numeric
    language sql stable
as $$
    select nullif(current_setting('pkg_norva.empresa', true), '')::numeric;
$$;

-- Flags of the connected user (the login user, whatever role it has set):
-- 1 forbids the action; null when the user has no row.
create function pkg_norva.get_no_insert() returns numeric
    language sql stable
as $$
    select no_insert from norva.usuario_permissao where usuario = session_user;
$$;

create function pkg_norva.get_no_update() returns numeric
    language sql stable
as $$
    select no_update from norva.usuario_permissao where usuario = session_user;
$$;

create function pkg_norva.get_no_delete() returns numeric
    language sql stable
as $$
    select no_delete from norva.usuario_permissao where usuario = session_user;
$$;
