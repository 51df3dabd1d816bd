#!/usr/bin/env bash
# How many compile commands a change of one header reruns: for each header of the given folders
# (platform/ and core/ by default) it touches the header, asks `ninja -n` what it would build,
# counts the compile commands and puts the header's time back, so the build stays up to date.
# Prints the widest headers first, with their share of all compile commands. With -s, only
# the compile commands of the sources under SOURCES count (a folder; -s again adds one), so
# `-s analyses -s core platform/formula` shows which of the engine's headers reach the add-in.
#
#   tools/header_fanout.sh [-b BUILD] [-n TOP] [-s SOURCES]... [FOLDER...]
#
# The build must be up to date. The dry run reads a copy of build.ninja without its
# regeneration edge (BUILD/header_fanout.ninja): CMake's check of globbed folders would
# otherwise end every dry run at "Re-running CMake".
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
top=25
sources=()
while getopts "b:n:s:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    n) top=$OPTARG ;;
    s) sources+=("${OPTARG%/}") ;;
    *) echo "usage: $0 [-b BUILD] [-n TOP] [-s SOURCES]... [FOLDER...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(platform core)

manifest=$build/header_fanout.ninja
# build.ninja without the edge that reruns CMake (it runs from "build build.ninja:" to the
# next blank line).
awk '/^build build\.ninja:/ { skip = 1 } skip && /^$/ { skip = 0; next } !skip' \
  "$build/build.ninja" > "$manifest"

# An object's path in the build starts with its source's folder (analyses/spc/CMakeFiles/...).
within='.*'
if [ ${#sources[@]} -gt 0 ]; then
  within=$(printf '%s\\|' "${sources[@]}")
  within="\\(${within%\\|}\\)/"
fi
# The compile commands the dry run would rerun whose objects' paths match $1.
compiles() {
  ninja -C "$build" -f "$(basename "$manifest")" -n 2>/dev/null | grep -c " Building .* object $1" || true
}

total=$(ninja -C "$build" -f "$(basename "$manifest")" -t targets all |
  grep -c "^$within.*: C\(XX\)\?_COMPILER__" || true)
stale=$(compiles '.*')
if [ "$stale" -ne 0 ]; then
  echo "$build is not up to date ($stale compile commands pending): build it first" >&2
  exit 1
fi

results=$(mktemp)
trap 'rm -f "$results" "$manifest"' EXIT
while IFS= read -r header; do
  kept=$(stat -c %y "$header")
  touch "$header"
  n=$(compiles "$within")
  touch -d "$kept" "$header"
  printf '%d\t%s\n' "$n" "$header" >> "$results"
done < <(find "${folders[@]}" -name '*.h' | sort)

echo "compile commands${sources[*]:+ of ${sources[*]}}: $total (a fifth: $((total / 5)))"
sort -t$'\t' -k1,1nr -k2,2 "$results" | head -n "$top" |
  awk -F'\t' -v total="$total" '{ printf "%5d  %3d %%  %s\n", $1, total ? 100 * $1 / total + 0.5 : 0, $2 }'
