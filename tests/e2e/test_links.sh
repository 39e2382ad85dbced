#!/usr/bin/env bash
# The commands that leave the program hand exact URLs to xdg-open: this product's page, the
# other clock's page from both download items, and the prepared mail.
source "$(dirname "$0")/lib.sh"

cache=$(dirname "$GLIMMER_PROGRAM")/../CMakeCache.txt
home_page=${GLIMMER_MAKER_HOME_PAGE:-$(sed -n 's/^GLIMMER_MAKER_HOME_PAGE:STRING=//p' "$cache" 2>/dev/null)}
home_page=${home_page:-https://glimmerpine.example.org/}

make_program_folder "$E2E_DIR/program"
install_recording_opener
start_desktop
start_program

down() { local i; for ((i = 0; i < $1; i++)); do printf 'Down '; done; }
opened_lines() { [ "$(wc -l < "$OPENED")" -ge "$1" ]; }
choose() {  # choose KEY...: opens the menu on the ornament and types the keys
  opaque_point "$WIN"
  open_menu_at "$PX" "$PY"
  menu_keys "$@"
}

choose Down Return # About...
choose $(down 3) Right Return # Download > first product
choose $(down 3) Right Down Return # Download > second product
choose Down Down Return # Merry Christmas a Friend...
wait_for 10 opened_lines 4 || fail "xdg-open got $(wc -l < "$OPENED") of 4 URLs: $(cat "$OPENED")"

# The mail: the subject as given, the body percent-encoded byte by byte, keeping only
# * - . @ _ and ASCII letters (digits, blanks, CR LF, the address's colon and slashes encoded).
mail=$(python3 - "$home_page" <<'EOF'
import sys
body = ("Merry Christmas my friend!\r\n\r\n"
        "I am writing to let you know about a great program I'm using. \r\n"
        "It a Glimmerpine countdown. The program prominently displays the number of days "
        "remaining before Christmas right beneath the tree. \r\n"
        "It looks amazing, and it's free.\r\n"
        "You can find the Glimmerpine here:\r\n\r\n" + sys.argv[1]).encode("latin-1")
keep = set(b"*-.@_ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")
print("mailto:?subject=Marry%20Glimmerpine%20for%20computer%20desktop&body=" +
      "".join(chr(b) if b in keep else "%%%02X" % b for b in body))
EOF
)
expected=$(printf '%s\n' "${home_page}glimmerpine.php?t=1" "${home_page}zephlinclock.php?t=2" \
  "${home_page}zephlinclock.php?t=2" "$mail")
[ "$(cat "$OPENED")" = "$expected" ] || {
  diff <(echo "$expected") "$OPENED" >&2
  fail "xdg-open got other URLs"
}
pass "About, both Download items and the mail hand xdg-open the exact URLs, one argument each"
