#!/bin/sh
# Clones a fresh database from the test template, runs one SQL test script
# on it with run_sql_test.sh and drops the clone, whatever the outcome.
#   NORVA_TEST_PGHOST    socket folder (or host) of the test cluster
#   NORVA_TEST_TEMPLATE  template database loaded with db/install.sql and
#                        db/demo/install.sql
#   NORVA_TEST_PGUSER    optional, the superuser to connect as (default postgres)
# Exits 77 (skipped) when the cluster is not configured.
set -eu
if [ $# -ne 1 ]; then
    echo "usage: $0 FILE" >&2
    exit 2
fi
if [ -z "${NORVA_TEST_PGHOST:-}" ] || [ -z "${NORVA_TEST_TEMPLATE:-}" ]; then
    echo "NORVA_TEST_PGHOST and NORVA_TEST_TEMPLATE are not set: test skipped" >&2
    exit 77
fi
export PGHOST="$NORVA_TEST_PGHOST"
export PGUSER="${NORVA_TEST_PGUSER:-postgres}"
unset PGDATABASE

nome=$(basename "$1" .sql | tr -c 'a-zA-Z0-9_\n' '_')
banco="norva_test_${nome}_$$"
createdb -T "$NORVA_TEST_TEMPLATE" "$banco"
trap 'dropdb --if-exists "$banco"' EXIT
"$(dirname "$0")/run_sql_test.sh" "$banco" "$1"
