-- Scales of a workstation.
create schema pkg_parametro_balanca_item;

-- Stores the serial port on which a scale was found sending. An unknown
-- item (a workstation without scale items) changes nothing.
create function pkg_parametro_balanca_item.setar_porta_serial_balanca(
    p_id_parametro_balanca_item numeric, p_porta text) returns void
    language sql
as $$
    update norva_pcp.parametro_balanca_item
       set porta = upper(btrim(p_porta))
     where id_parametro_balanca_item = p_id_parametro_balanca_item
       and btrim(coalesce(p_porta, '')) <> '';
$$;

create function pkg_parametro_balanca_item.setar_porta_serial_balanca(
    p_id_parametro_balanca_item double precision, p_porta text) returns void
    language sql
as $$
    select pkg_parametro_balanca_item.setar_porta_serial_balanca(p_id_parametro_balanca_item::numeric, p_porta)
$$;
