#!/usr/bin/env bash
# Fails when a file of a layer includes a header of a layer that it does not stand on.
# Usage: layers_check.sh <source root> <edges file>, the edges file holding "layer:below,below" lines.
set -euo pipefail
root=$(realpath "$1")
declare -A below
while IFS=: read -r layer deps; do
  [ -n "$layer" ] && below[$layer]=${deps//,/ }
done <"$2"

# The layers a layer may include: itself and, transitively, those below it.
reachable() {
  local out=" $1 " dep
  for dep in ${below[$1]}; do out+="$(reachable "$dep") "; done
  echo "$out"
}

status=0
for layer in "${!below[@]}"; do
  [ -d "$root/$layer" ] || continue
  allowed=$(reachable "$layer")
  while IFS= read -r hit; do
    file=${hit%%:*}
    [[ $hit =~ \"([^\"]*)\" ]] && header=${BASH_REMATCH[1]}
    # A header beside the including file counts by where it really is.
    if [[ $header != ../* && -e "${file%/*}/$header" ]]; then
      continue  # in the including file's own folder
    elif [ -e "${file%/*}/$header" ]; then
      header=$(realpath --relative-to="$root" "$(dirname "$file")/$header")
    fi
    target=${header%%/*}
    [ -n "${below[$target]+x}" ] || continue  # not a layer: a system or generated header
    if [[ "$allowed" != *" $target "* ]]; then
      echo "${file#"$root"/}: includes \"$header\" from $target, above $layer" >&2
      status=1
    fi
  done < <(grep -rHE '^\s*#\s*include\s+"' "$root/$layer" --include='*.h' --include='*.cpp' || true)
done
[ $status -eq 0 ] && echo "every include stays within its layer or below"
exit $status
