#!/bin/bash
# Checks that pendrel's folders include downward only: every quoted include in a folder's own
# sources (tests aside) names a header of that folder or of a folder below it. Usage:
# check_layers.sh <source root>
set -euo pipefail
cd "$1/pendrel"

declare -A below=(
  [runtime]="runtime"
  [runtime/mathparse]="runtime/mathparse runtime"
  [runtime/win]="runtime/win runtime"
  [schema]="schema runtime"
  [app]="app schema runtime/win runtime/mathparse runtime"
)
all="${!below[*]}"
faults=0
for folder in $all; do
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [ -e "$file" ] || continue
    case "$file" in *_test.cpp) continue ;; esac
    while read -r name; do
      # The folder of the header: beside the file, else on a folder's include path; a generated
      # or system header is in none of pendrel's folders.
      header=""
      if [ -e "$(dirname "$file")/$name" ]; then
        header="$(dirname "$file")/$name"
      else
        for f in $all; do [ -e "$f/$name" ] && header="$f/$name"; done
      fi
      [ -n "$header" ] || continue
      owner=$(realpath --relative-to=. "$(dirname "$header")")
      [[ " $all " == *" $owner "* ]] || owner=""
      [ -n "$owner" ] || continue
      if [[ " ${below[$folder]} " != *" $owner "* ]]; then
        echo "$file includes $name from $owner, which is not below $folder"
        faults=$((faults + 1))
      fi
    done < <(sed -n 's/^#include "\(.*\)".*/\1/p' "$file")
  done
done
[ "$faults" = 0 ] && echo "every include of pendrel's folders goes downward"
exit $((faults > 0))
