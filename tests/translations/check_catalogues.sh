#!/usr/bin/env bash
# Every text of the sources has a finished entry in every catalogue, and no catalogue keeps an
# entry the sources no longer have: lupdate run on copies of the catalogues must change nothing
# and leave nothing unfinished.
set -euo pipefail
: "${GLIMMER_SOURCE_DIR:?}"
copy=$(mktemp -d /tmp/glimmer-ts.XXXXXX)
trap 'rm -rf "$copy"' EXIT
cp "$GLIMMER_SOURCE_DIR"/translations/glimmerpine_*.ts "$copy/"
bash "$GLIMMER_SOURCE_DIR/scripts/update-translations.sh" "$copy"
status=0
for ts in "$copy"/*.ts; do
  name=$(basename "$ts")
  if grep -q 'type="unfinished"' "$ts"; then
    echo "FAIL: $name: texts without a finished translation:" >&2
    grep -B2 'type="unfinished"' "$ts" | sed -n 's/.*<source>\(.*\)/  \1/p' >&2
    status=1
  fi
  if ! diff -u "$GLIMMER_SOURCE_DIR/translations/$name" "$ts" >&2; then
    echo "FAIL: $name is not up to date with the sources: run scripts/update-translations.sh" >&2
    status=1
  fi
done
exit $status
