-- The host hand-over table and the key lists are private to each database
-- session: a session sees, reads back and deletes only its own rows.

-- First session: the product's login with its role, as the host uses it.
\c - norva
set role norva_user;
insert into norva.norva_session (name, c_value, n_value)
values ('*BDE*USER NAME', 'primeira', 1), ('*BDE*LANGUAGE', '1', 2);
insert into norva.clausula_in (chave, numero) values (1, 101), (1, 102);

do $$
begin
    if (select string_agg(c_value, ',' order by n_value) from norva.norva_session where name like '*BDE*%')
       is distinct from 'primeira,1' then
        raise exception 'a session does not read back its own hand-over rows in order';
    end if;
end
$$;

-- Second session, while the first one's rows stay in the table.
\c - norva
set role norva_user;
do $$
begin
    if exists (select 1 from norva.norva_session) then
        raise exception 'a new session sees the hand-over rows of another session';
    end if;
    if exists (select 1 from norva.clausula_in) then
        raise exception 'a new session sees the key lists of another session';
    end if;
end
$$;

insert into norva.norva_session (name, c_value, n_value)
values ('*BDE*USER NAME', 'segunda', 2), ('*BDE*SERVER NAME', 'srv', 1), ('OUTRO', 'x', 3);
insert into norva.clausula_in (chave, numero) values (1, 201);

do $$
begin
    if (select string_agg(c_value, ',' order by n_value) from norva.norva_session where name like '*BDE*%')
       is distinct from 'srv,segunda' then
        raise exception 'the second session reads wrong hand-over rows';
    end if;
    if (select array_agg(numero) from norva.clausula_in where chave = 1) is distinct from array[201::numeric] then
        raise exception 'the second session reads wrong key lists';
    end if;
end
$$;

delete from norva.norva_session where name like '*BDE*%';
delete from norva.clausula_in where chave = 1;

do $$
begin
    if (select array_agg(name) from norva.norva_session) is distinct from array['OUTRO'::varchar] then
        raise exception 'the delete of the hand-over rows did not keep the session''s other rows';
    end if;
end
$$;

-- The rows of the first session were not touched, and the product's role
-- cannot read the rows of all sessions directly.
do $$
begin
    begin
        perform 1 from norva.norva_session_dados;
        raise exception 'norva_user reads the hand-over rows of every session';
    exception when insufficient_privilege then
        null;
    end;
end
$$;

\c - postgres
do $$
begin
    if (select count(*) from norva.norva_session_dados where c_value = 'primeira') <> 1 then
        raise exception 'the second session deleted the first session''s hand-over rows';
    end if;
    if (select count(*) from norva.clausula_in_dados where numero in (101, 102)) <> 2 then
        raise exception 'the second session deleted the first session''s key lists';
    end if;
end
$$;
