-- Permission flags are read for the login user, a missing row or a null
-- flag reads as null (the product counts it as 0), and the product's role
-- cannot change them.

-- Cases: the row for the login user (none, all null, mixed) and the flags expected.
create temporary table caso (
    descricao text, tem_linha boolean,
    no_insert smallint, no_update smallint, no_delete smallint);
insert into caso values
    ('sem linha',        false, null, null, null),
    ('linha com nulos',  true,  null, null, null),
    ('tudo proibido',    true,  1,    1,    1),
    ('misto',            true,  0,    1,    null);
grant select on caso to public;

-- Run every case: write the row as the administrator, read as the product.
do $$
declare
    c caso%rowtype;
    obtido record;
begin
    for c in select * from caso loop
        delete from norva.usuario_permissao where usuario = 'norva';
        if c.tem_linha then
            insert into norva.usuario_permissao values ('norva', c.no_insert, c.no_update, c.no_delete);
        end if;
        -- The flags are those of the login user, also under another role.
        set session authorization norva;
        set role norva_user;
        select pkg_norva.get_no_insert() as i, pkg_norva.get_no_update() as u, pkg_norva.get_no_delete() as d
          into obtido;
        reset role;
        reset session authorization;
        if (obtido.i, obtido.u, obtido.d) is distinct from
           (c.no_insert::numeric, c.no_update::numeric, c.no_delete::numeric) then
            raise exception 'case "%": expected (%, %, %), got %',
                c.descricao, c.no_insert, c.no_update, c.no_delete, obtido;
        end if;
        -- The product's statement: null counts as 0.
        set session authorization norva;
        select coalesce(pkg_norva.get_no_insert(), 0) as i, coalesce(pkg_norva.get_no_update(), 0) as u,
               coalesce(pkg_norva.get_no_delete(), 0) as d
          into obtido;
        reset session authorization;
        if (obtido.i, obtido.u, obtido.d) is distinct from
           (coalesce(c.no_insert, 0)::numeric, coalesce(c.no_update, 0)::numeric, coalesce(c.no_delete, 0)::numeric) then
            raise exception 'case "%": with null as 0 got %', c.descricao, obtido;
        end if;
    end loop;
end
$$;

-- Another user's row does not count for this one.
insert into norva.usuario_permissao values ('outro_usuario', 1, 1, 1);
delete from norva.usuario_permissao where usuario = 'norva';
do $$
begin
    set session authorization norva;
    if pkg_norva.get_no_insert() is not null then
        raise exception 'flags of another user were read';
    end if;
    reset session authorization;
end
$$;

-- The product's role reads the flags but cannot change them.
\c - norva
set role norva_user;
do $$
begin
    begin
        insert into norva.usuario_permissao values ('norva', 0, 0, 0);
        raise exception 'norva_user could write its own permissions';
    exception when insufficient_privilege then
        null;
    end;
    begin
        update norva.usuario_permissao set no_insert = 0;
        raise exception 'norva_user could change permissions';
    exception when insufficient_privilege then
        null;
    end;
end
$$;
