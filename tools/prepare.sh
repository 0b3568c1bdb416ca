# Shared by ./run and ./check: moves to the project's folder, and defines how to install and build. The scripts that
# source it stop at the first failure themselves; a shell that sources it by hand keeps its own options.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

die() {
  echo "pelundo: $*" >&2
  exit 1
}

# install_packages [PACKAGE...]: those named, or else those of tools/packages.txt, that are missing.
install_packages() {
  local wanted missing=() package as_root=()
  if (($#)); then
    wanted=("$@")
  else
    mapfile -t wanted < <(grep -vE '^(#|$)' tools/packages.txt)
  fi
  if ! command -v apt-get > /dev/null; then
    echo "Without apt, install this system's equivalents of: ${wanted[*]}" >&2
    return
  fi
  local installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  for package in "${wanted[@]}"; do
    grep -qxF "$package" <<< "$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo > /dev/null || die "as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
# PELUNDO_JOBS caps the compilers and tests that run at once (all cores when unset). On a machine that others already
# fill, no further compiler starts while one runs: the load average counts the whole machine, so it is weighed
# against all of its cores and our own jobs, which a run held to some of the cores (taskset) would not reach alone.
jobs() { echo "${PELUNDO_JOBS:-$(nproc)}"; }
busy_load() { echo $(($(nproc --all) + $(jobs))); }

build() {
  local preset=$1 folder=$2
  shift 2
  if [[ ! -f $folder/build.ninja ]]; then
    CXX=${CXX:-$(command -v clang++-19 || echo c++)} cmake --preset "$preset" --log-level=WARNING > /dev/null
  fi
  cmake --build "$folder" -j "$(jobs)" ${1:+--target "$@"} -- -l "$(busy_load)"
}
