-- Number format models of record label layouts. The plant's labels print numbers with a decimal
-- comma and a group point whatever the session's settings: a model written with D and G gets those;
-- a model written with a literal period or comma keeps them, as the layouts' format models always did
-- (the two styles are never mixed in one model).
create function pkg_layout_exp.to_char_layout(p_valor numeric, p_formato text) returns text
    language sql
    immutable
    set lc_numeric = 'C'
as $$
    select case
               when upper(regexp_replace(p_formato, '"[^"]*"', '', 'g')) ~ '[DG]'
                   then translate(to_char(p_valor, p_formato), '.,', ',.')
               else to_char(p_valor, p_formato)
           end
$$;

create function pkg_layout_exp.to_char_layout(p_valor double precision, p_formato text) returns text
    language sql
    immutable
as $$ select pkg_layout_exp.to_char_layout(p_valor::numeric, p_formato) $$;
