-- Schemas of the business areas and the roles the product connects with.

create schema norva;       -- installation, session hand-over, key lists
create schema norva_fis;   -- companies, fixed assets, accounting
create schema norva_fin;   -- customers
create schema norva_rh;    -- employees
create schema norva_fro;   -- fleet
create schema norva_mat;   -- materials, warehouses, chambers, notes, integration
create schema norva_ven;   -- sales, products, returns, label layouts
create schema norva_pcp;   -- production planning, stock lots, pallets, devices
create schema norva_pec;   -- slaughter and deboning

-- Roles are cluster-wide: create them only when missing.
do $$
begin
    if not exists (select 1 from pg_roles where rolname = 'norva_user') then
        create role norva_user nologin;
    end if;
    if not exists (select 1 from pg_roles where rolname = 'norva') then
        create role norva login;
    end if;
end
$$;

grant norva_user to norva;
