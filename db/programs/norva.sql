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
