-- Sequences continue after the keys the demo gave explicitly: every
-- sequence sq_X of a schema continues after the highest single-column key
-- of table X of that schema. New box numbers start at 00020001.
do $$
declare
    s record;
    v_maximo bigint;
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
        if v_maximo is not null then
            perform setval(format('%I.%I', s.esquema, s.sequencia), v_maximo);
        end if;
    end loop;
    perform setval('norva_pcp.sq_numero_caixa', 20000);
end
$$;
