-- What a workstation's scanners send for the GS1 group separator holds a
-- character no GS1 data holds, and no blank: anything else could be taken
-- for data, or for the separator inside data.
do $$
declare
    v_errados text[] := '{}';
    caso record;
    v_aceito boolean;
begin
    for caso in select * from (values
        ('|', true), ('{GS}', true), ('#', true), ('^]', true), ('~', true), (null, true),
        ('', false), ('A', false), ('GS', false), ('0', false), ('%', false), (' |', false), ('|' || chr(9), false)
        ) as v(substituto, aceito)
    loop
        begin
            update norva_pcp.parametro_balanca set substituto_separador_gs1 = caso.substituto
             where estacao = 'DEMO';
            v_aceito := true;
        exception when check_violation then
            v_aceito := false;
        end;
        if v_aceito <> caso.aceito then
            v_errados := v_errados || coalesce(quote_literal(caso.substituto), 'null');
        end if;
    end loop;
    if cardinality(v_errados) > 0 then
        raise exception 'substitutes accepted or refused wrongly: %', array_to_string(v_errados, ', ');
    end if;
end
$$;
