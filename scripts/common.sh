# Sourced by the other scripts: moves to the top of the checkout and defines what they share.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

fail() {
  echo "$0: $*" >&2
  exit 1
}

missing_packages() {
  local package
  for package in $(grep -v '^#' scripts/packages.txt); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || echo "$package"
  done
}

install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "Not a Debian system: install the equivalents of scripts/packages.txt yourself." >&2
    return
  fi
  local missing as_root=()
  missing=$(missing_packages | xargs)
  [[ -n $missing ]] || return 0
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "packages are missing and there is no sudo. As root, run: apt-get install $missing"
    as_root=(sudo)
  fi
  echo "Installing $missing"
  "${as_root[@]}" apt-get update -qq || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null || true
  missing=$(missing_packages | xargs)
  [[ -z $missing ]] || fail "could not install: $missing"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  # CMake learns where the compiler's own libraries lie from the commands that the compiler prints,
  # and a quote in the name of the temporary folder there leaves it knowing none (it then finds no
  # zlib). So configuring uses the system's temporary folder, in which the compiler leaves nothing.
  [[ -f build/$preset/build.ninja ]] ||
    env -u TMPDIR -u TMP -u TEMP cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "build/$preset" ${1:+--target "$@"}
}
