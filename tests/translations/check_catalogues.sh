#!/usr/bin/env bash
# Every text of the sources has a finished entry in every catalogue, and no catalogue keeps an
# entry the sources no longer have: lupdate run on copies of the catalogues must change nothing
# and leave nothing unfinished. A translation writes an ellipsis as one character, and every
# message for the user is made from a pattern marked for the catalogues.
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
for ts in "$GLIMMER_SOURCE_DIR"/translations/glimmerpine_*.ts; do
  [ "$(basename "$ts")" = glimmerpine_en.ts ] && continue
  dots=$(timeout 60 perl -0ne 'print "  $1\n" while /<translation>((?:(?!<\/translation>).)*?\.\.\.(?:(?!<\/translation>).)*)<\/translation>/gs' "$ts")
  if [ -n "$dots" ]; then
    echo "FAIL: $(basename "$ts"): \"...\" in a translation, where it is \"…\":" >&2
    echo "$dots" >&2
    status=1
  fi
done
# A message built from a bare text has no entry in any catalogue, and so stays English: its
# pattern goes through QT_TRANSLATE_NOOP("Errors", ...), and an error for the user is a
# platform::UserError, not a std::runtime_error of a text.
unmarked=$(cd "$GLIMMER_SOURCE_DIR" && find src -name '*.cpp' -o -name '*.h' | sort |
  xargs timeout 60 perl -0ne '
    while (/\b(?:Message|FileError|NotFoundMessage)\s*[({]\s*"|\bVerbatim\s*\(\s*"[^"]*"\s*\)|\bruntime_error\s*\(\s*(?:std::string\s*\(\s*)?"/g) {
      my $line = 1 + (substr($_, 0, $-[0]) =~ tr/\n//);
      print "$ARGV:$line: $&\n";
    }')
if [ -n "$unmarked" ]; then
  echo "FAIL: messages with no entry in the catalogues (mark their patterns):" >&2
  echo "$unmarked" | sed 's/^/  /' >&2
  status=1
fi
exit $status
