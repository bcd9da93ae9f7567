#!/bin/sh
# Runs one SQL test script against a database; any failed statement or
# assertion (an exception raised by a DO block) makes it exit non-zero.
#   run_sql_test.sh DBNAME FILE
set -eu
if [ $# -ne 2 ]; then
    echo "usage: $0 DBNAME FILE" >&2
    exit 2
fi
exec psql -X -q -o /dev/null -v ON_ERROR_STOP=1 -d "$1" -f "$2"
