#!/usr/bin/env bash
# Brings the catalogues up to date with the texts in src/: new texts are added unfinished for a
# translator, texts no longer in the sources are dropped. The `translations` test fails until
# every entry is translated and nothing is left over.
#   update-translations.sh [FOLDER]   - the catalogues in FOLDER (default: translations/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$root/translations}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
for ts in "$folder"/glimmerpine_*.ts; do
  options=(-silent -locations none -no-obsolete)
  # English keeps the texts as written and needs only the plural forms.
  [ "$(basename "$ts")" = glimmerpine_en.ts ] && options+=(-pluralonly)
  "$lupdate" "${options[@]}" "$root/src" -ts "$ts"
done
