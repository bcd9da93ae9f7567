-- Demo plant: one company with everything the returns entry screens read,
-- to walk them by hand. Load after db/install.sql:
--   psql -v ON_ERROR_STOP=1 -d DB -f db/demo/install.sql
-- Dates are relative to the day of loading.
\set ON_ERROR_STOP 1
set client_min_messages = warning;

begin;
\ir 01_empresa.sql
\ir 02_armazenagem.sql
\ir 03_produtos.sql
\ir 04_etiquetas.sql
\ir 05_vendas.sql
\ir 06_estacao.sql
\ir 07_integracao.sql
\ir 08_recepcao.sql
\ir 20_rfid.sql
\ir 20_producao_rastreabilidade.sql
\ir 20_pallets.sql
\ir 24_grf.sql
\ir 20_leitura.sql
\ir 22_gs1.sql
\ir 99_sequencias.sql
commit;
