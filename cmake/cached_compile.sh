#!/usr/bin/env bash
# cached_compile.sh SOURCE_FOLDER CCACHE COMPILER ARGS...: one compile through ccache.
# A precompiled header's bytes hold the paths of the checkout it was made in, so every checkout makes its own, outside
# the cache (one made elsewhere would point at files that may be gone). Beside it goes a checksum of all that went into
# it, with the checkout's path left out: ccache hashes that in place of the header, so that a unit compiled against it
# in one checkout serves every other checkout whose header was made alike.

set -euo pipefail
source_folder=$1 ccache=$2
shift 2

is_header=false output="" dependencies=""
previous=""
for argument in "$@"; do
  case $previous in
    -o) output=$argument ;;
    -MF) dependencies=$argument ;;
  esac
  [[ $argument == -emit-pch ]] && is_header=true
  previous=$argument
done

if ! $is_header; then
  exec "$ccache" "$@"
fi

# A checksum left from an earlier header would let ccache take this one for that one.
rm -f "$output.sum"
"$@"
[[ -n $dependencies ]] || exit 0
{
  "$1" --version
  printf '%s\n' "${@:2}"
  # The dependency file names the header and everything it includes, one or more a line after "target:".
  sed -e '1s/^[^:]*://' -e 's/\\$//' "$dependencies" | tr ' ' '\n' | sed '/^$/d' | sort -u | xargs -d '\n' sha256sum
} | sed "s#$(sed 's/[][\\.*^$#]/\\&/g' <<< "$source_folder")#.#g" | sha256sum > "$output.sum.new"
mv "$output.sum.new" "$output.sum"
