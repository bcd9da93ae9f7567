# Shared by the project's commands: installing what they need, building, and a private
# PostgreSQL cluster that listens on a Unix socket only.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
PG_BIN="/usr/lib/postgresql/15/bin"

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang python3
  qt6-base-dev qt6-serialport-dev qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-qpa-plugins qt6-translations-l10n
  libpq-dev postgresql-15 postgresql-client-15
  libcurl4-openssl-dev nlohmann-json3-dev openssl ca-certificates
  libcups2-dev cups cups-client cups-bsd
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb x11-utils
  libzint-dev fonts-urw-base35 fonts-dejavu-core libzxing-dev
)
# Node.js runs the independent label renderer the tests compare with; a machine whose Node.js came
# from elsewhere already has npm in it, and Debian's npm would conflict with it.
NODE_PACKAGES=(nodejs npm)
# The independent ZPL renderer (npm, MIT) that the label preview is compared with, pinned.
REFERENCE_RENDERER="zpl-renderer-js@3.4.0"

say() { printf '==> %s\n' "$*" >&2; }

# Installs the Debian packages the project needs; quiet and quick when all are present.
install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  command -v npm >/dev/null || missing+=("${NODE_PACKAGES[@]}")
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Installs the reference ZPL renderer into $1/zpl-reference (default build/), where the label tests
# look for it; quick when it is there.
install_reference_renderer() {
  local dir="${1:-$ROOT/build}/zpl-reference"
  [ -f "$dir/node_modules/${REFERENCE_RENDERER%@*}/package.json" ] && return 0
  say "installing $REFERENCE_RENDERER"
  mkdir -p "$dir"
  npm install --prefix "$dir" --no-save --no-package-lock --no-audit --no-fund --silent "$REFERENCE_RENDERER" >/dev/null
}

# Configures and builds into $1 (default build/).
build_project() {
  local dir="${1:-$ROOT/build}"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVA_WERROR=ON >/dev/null
  fi
  cmake --build "$dir" -- -j"$(nproc)"
}

# The cluster's files belong to the postgres user, as the server refuses to run as root.
as_pg() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# pg_start DIR: creates the cluster in DIR when needed and starts it; the socket is DIR/socket.
pg_start() {
  local dir="$1"
  mkdir -p "$dir/socket"
  [ "$(id -u)" -eq 0 ] && chown -R postgres:postgres "$dir"
  if [ ! -f "$dir/data/PG_VERSION" ]; then
    as_pg "$PG_BIN/initdb" -D "$dir/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 >/dev/null
  fi
  if ! as_pg "$PG_BIN/pg_ctl" -D "$dir/data" status >/dev/null 2>&1; then
    as_pg "$PG_BIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
      -o "-c listen_addresses='' -k $dir/socket -c fsync=off" start >/dev/null
  fi
}

pg_stop() {
  local dir="$1"
  as_pg "$PG_BIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
}

# load_database SOCKET DBNAME [demo]: creates DBNAME and loads the server side (and the demo plant).
load_database() {
  local socket="$1" db="$2" demo="${3:-}"
  psql -X -q -h "$socket" -U postgres -d postgres -v ON_ERROR_STOP=1 -c "CREATE DATABASE $db" >/dev/null
  psql -X -q -h "$socket" -U postgres -d "$db" -v ON_ERROR_STOP=1 -f "$ROOT/db/install.sql" >/dev/null
  if [ -n "$demo" ] && [ -f "$ROOT/db/demo/install.sql" ]; then
    psql -X -q -h "$socket" -U postgres -d "$db" -v ON_ERROR_STOP=1 -f "$ROOT/db/demo/install.sql" >/dev/null
  fi
}
