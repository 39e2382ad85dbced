#!/usr/bin/env bash
# Settings that cannot be used: garbage values, wrong numbers and missing keys give the
# defaults, and a line that cannot be read is kept and named once; a settings location that
# cannot be written, or a file that cannot be read, still lets the ornament start, and the user
# is told what could not be saved; a file too large is kept aside and saves go on; an odd
# section header is kept and stops nothing; a start removes what killed saves left.
source "$(dirname "$0")/lib.sh"

make_program_folder "$E2E_DIR/program"
start_desktop
mkdir -p "$XDG_CONFIG_HOME/Verholt"
program_exited() { ! ps -o stat= -p "$PROGRAM_PID" | grep -qv Z; }
hide_from_tray() {
  wait_for 10 tray_icon || fail "no tray icon"
  click_window "$(tray_icon)" 1
}

# Garbage: words where numbers belong, marks that are neither True nor False, a skin that does
# not exist, sizes no font has; other sections and stray lines are kept.
cat > "$(settings_file)" <<'EOF'
; written by hand
[Other]
Key=Value
[MainForm]
FormVersion=new
Flags=x
ShowCmd=
PixelsPerInch=lots
NormPos(1280x800)=left,top,right,bottom
NormPos=1,2
chbStartup_Checked=yes
DisplayShadow1_Checked=
OnTop1_Checked=1
EveryHour1_Checked=Truee
Christmas1_Checked=perhaps
NewYear1_Checked=no
sSkinName=no-such-skin
FontSize=2000000
FontColor=#ffffff
FontStyle=bold
a stray line
EOF
start_program 2>"$E2E_DIR/garbage.err"
window_geometry "$WIN"
[ "$X,$Y" = "366,216" ] || fail "garbage placed the ornament at $X,$Y"
xprop -id "$WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "garbage took the ornament off the top"
! error_box >/dev/null || fail "garbage values raised an error box"
[ "$WIDTH" -lt 1000 ] || fail "the ornament is $WIDTH pixels wide"
hide_from_tray
wait_for 5 ornament_hidden || fail "the tray icon did not hide the ornament"
for pair in FormVersion=0 PixelsPerInch=96 "NormPos(1280x800)=366,216," chbStartup_Checked=True \
  DisplayShadow1_Checked=True OnTop1_Checked=True EveryHour1_Checked=True EveryHalfHour1_Checked=False \
  Never1_Checked=False ShowRandomStars1_Checked=True Christmas1_Checked=True NewYear1_Checked=False \
  sSkinName=white sSoundName=JingleBells FontName=DS-Digital FontSize=16 FontColor=16777215 \
  FontStyle=0 foundPlace= SelectedWeather=0; do
  grep -q "^$pair" "$(settings_file)" || fail "after garbage the settings lack $pair: $(cat "$(settings_file)")"
done
grep -q '^Key=Value$' "$(settings_file)" && grep -q '^a stray line$' "$(settings_file)" &&
  grep -q '^; written by hand$' "$(settings_file)" || fail "a save dropped what it does not know"
pass "garbage values, wrong numbers and missing keys give the defaults"

menu_keys_tray() { click_window "$(tray_icon)" 3; wait_for 5 popup_menus || fail "no tray menu"; sleep 0.2; menu_keys "$@"; }
# Shown again (a second restore), then Exit: the line it cannot read was told once, by number.
click_window "$(tray_icon)" 1
wait_for 5 ornament_visible || fail "the tray icon did not show the ornament again"
menu_keys_tray Up Return # Exit
wait_for 10 program_exited || fail "Exit did not end the program"
told="glimmerpine: Cannot read line 21 of \"$(settings_file)\"; it is kept as it is"
[ "$(grep -cxF "$told" "$E2E_DIR/garbage.err")" = 1 ] ||
  fail "the stray line was not told once: $(cat "$E2E_DIR/garbage.err")"
pass "a line it cannot read is told once on standard error, with the file and the line"

# The settings folder is a file: the ornament starts with the defaults, and hiding it says
# what could not be saved.
rm -r "$XDG_CONFIG_HOME/Verholt"
echo "not a folder" > "$XDG_CONFIG_HOME/Verholt"
start_program
! error_box >/dev/null || fail "a box at start with the settings folder a file"
hide_from_tray
expect_box "^Cannot save settings to \"$XDG_CONFIG_HOME/Verholt/FREEGlimmerpine.ini\": a folder on its path is a file\.$" \
  "on hiding with the settings folder a file"
wait_for 5 ornament_hidden || fail "the ornament did not hide after a failed save"
[ "$(cat "$XDG_CONFIG_HOME/Verholt")" = "not a folder" ] || fail "the file in the way was changed"
# Exit: the close query and the close handler each say so once, then the program ends.
menu_keys_tray Up Return
expect_box "^Cannot save settings to" "at the close query"
expect_box "^Cannot save settings to" "from the close handler"
wait_for 10 program_exited || fail "the program did not end after two boxes: $(error_box >/dev/null && box_text "$(error_box)")"
pass "a settings folder that is a file: started, told on hiding and twice at Exit that nothing was saved"

# The settings file is a folder: told at start, started with the defaults all the same (the
# countdown to 25 December in white), and told again on hiding.
rm "$XDG_CONFIG_HOME/Verholt"
mkdir -p "$XDG_CONFIG_HOME/Verholt/FREEGlimmerpine.ini"
spawn "$CLOCKED" "$GLIMMER_PROGRAM"
PROGRAM_PID=$LAST_PID
expect_box "^Cannot read settings from \"$XDG_CONFIG_HOME/Verholt/FREEGlimmerpine.ini\": it is a directory\.$" \
  "at start with the settings file a folder"
wait_for 10 program_window || fail "the ornament did not appear after the box"
WIN=$(program_window)
sleep 0.5
window_geometry "$WIN"
screenshot "$E2E_DIR/unreadable.png"
# White text with its shadow: the strip beneath the skin holds near-white pixels.
convert "$E2E_DIR/unreadable.png" -crop "${WIDTH}x24+$X+$((Y + HEIGHT - 26))" +repage \
  -fuzz 8% -fill black +opaque white -fill white -opaque white -format '%[fx:mean>0.002]' info: |
  grep -q 1 || fail "the countdown is not written in the default white"
hide_from_tray
expect_box "^Settings not saved\. Cannot read settings from" "on hiding with the settings file a folder"
wait_for 5 ornament_hidden || fail "the ornament did not hide after a failed save"
[ -d "$XDG_CONFIG_HOME/Verholt/FREEGlimmerpine.ini" ] || fail "the folder in the way was replaced"
pass "a settings file that is a folder: told at start and on hiding, defaults in between"

# Temporaries that saves killed before their rename left, one just made. A second start while
# the ornament runs hands over and leaves them; a start with none running takes them away at
# once, and nothing else.
leftovers() {
  for name in FREEGlimmerpine.ini.tmp-Ab12Cd FREEGlimmerpine.ini.tmp-x9Y8z7 other.ini.tmp-Ab12Cd; do
    head -c 100000 /dev/zero >"$XDG_CONFIG_HOME/Verholt/$name"
  done
  touch -d '1 hour ago' "$XDG_CONFIG_HOME/Verholt/FREEGlimmerpine.ini.tmp-x9Y8z7"
}
rm -r "$XDG_CONFIG_HOME/Verholt"
mkdir -p "$XDG_CONFIG_HOME/Verholt"
leftovers
timeout 20 "$GLIMMER_PROGRAM" || fail "the second start did not hand over"
[ "$(ls "$XDG_CONFIG_HOME/Verholt" | wc -l)" = 3 ] ||
  fail "a start that handed over removed: $(ls "$XDG_CONFIG_HOME/Verholt" | tr '\n' ' ')"
kill "$PROGRAM_PID"
wait_for 10 program_exited || fail "TERM did not end the program"
rm -f "$XDG_CONFIG_HOME"/Verholt/*
leftovers
start_program
[ "$(ls "$XDG_CONFIG_HOME/Verholt")" = other.ini.tmp-Ab12Cd ] ||
  fail "after the start the settings folder holds: $(ls "$XDG_CONFIG_HOME/Verholt" | tr '\n' ' ')"
menu_keys_tray Up Return # Exit
wait_for 10 program_exited || fail "Exit did not end the program"
pass "a start removes what killed saves left, however new"

# A file too large to read: kept aside whole, told at start, the defaults used, and saves write
# a new file.
rm -f "$XDG_CONFIG_HOME"/Verholt/*
{
  printf '[MainForm]\nFontSize=30\nNormPos=300,200,696,553\n'
  head -c 17000000 /dev/zero | tr '\0' ';'
} >"$(settings_file)"
size=$(stat -c %s "$(settings_file)")
spawn "$CLOCKED" "$GLIMMER_PROGRAM"
PROGRAM_PID=$LAST_PID
bad="$(settings_file)\\.bad-20[0-9]{6}-[0-9]{6}"
expect_box "^Cannot read settings from \"$(settings_file)\": file too large; it is kept as \"$bad\" and the defaults are used\.$" \
  "at start with a file too large"
wait_for 10 program_window || fail "the ornament did not appear after the box"
WIN=$(program_window)
window_geometry "$WIN"
[ "$X,$Y" = "366,216" ] || fail "with the file kept aside the ornament stands at $X,$Y"
hide_from_tray
wait_for 5 ornament_hidden || fail "the tray icon did not hide the ornament"
! error_box >/dev/null || fail "a box on hiding after the file was kept aside: $(box_text "$(error_box)")"
[ "$(ini_value FontSize)" = 16 ] || fail "the new file holds: $(head -c 2000 "$(settings_file)")"
kept=$(ls "$XDG_CONFIG_HOME/Verholt" | grep -E '^FREEGlimmerpine\.ini\.bad-20[0-9]{6}-[0-9]{6}$') ||
  fail "nothing kept aside: $(ls "$XDG_CONFIG_HOME/Verholt")"
[ "$(stat -c %s "$XDG_CONFIG_HOME/Verholt/$kept")" = "$size" ] || fail "the file kept aside is not the whole file"
menu_keys_tray Up Return # Exit
wait_for 10 program_exited || fail "Exit did not end the program"
pass "a file too large to read is kept aside as $kept, and the next save writes a new one"

# The file of the audit: a header holding brackets. Place, font and occasion are restored (a
# screen reader hears the count to 25 December), the odd section is kept and a drag is saved.
rm -f "$XDG_CONFIG_HOME"/Verholt/*
printf '[MainForm]\nFormVersion=1\nFontSize=30\nNormPos=300,200,696,553\n[Other]\n[[odd]]\nkey=1\n' >"$(settings_file)"
start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
FAKETIME_AT='2026-12-20 18:29:40' start_program 2>"$E2E_DIR/odd.err"
window_geometry "$WIN"
[ "$X,$Y" = "300,200" ] || fail "the odd header placed the ornament at $X,$Y"
! error_box >/dev/null || fail "the odd header raised a box: $(box_text "$(error_box)")"
mapfile -t said < <(timeout 60 /usr/bin/python3 "$(dirname "$0")/atspi.py" window)
[[ ${said[1]} =~ ^'Till Christmas - December 25 2026: 4 days, 5 hours, '(30|29)' minutes left'$ ]] ||
  fail "with the odd header the ornament's description is '${said[1]}'"
screenshot "$E2E_DIR/odd-header.png"
opaque_point "$WIN"
xdotool mousemove "$PX" "$PY" sleep 0.1 mousedown 1 sleep 0.2 mousemove $((PX + 20)) $((PY + 10)) \
  sleep 0.2 mousemove $((PX + 100)) $((PY + 50)) sleep 0.3 mouseup 1
wait_for 5 bash -c "xdotool getwindowgeometry $WIN | grep -q 'Position: [34][0-9][0-9],2[0-9][0-9] '" ||
  fail "the drag left the ornament at $(xdotool getwindowgeometry "$WIN" | grep Position)"
sleep 0.3
window_geometry "$WIN"
[ "$X,$Y" != 300,200 ] || fail "the drag did not move the ornament"
dragged="$X,$Y"
hide_from_tray
wait_for 5 ornament_hidden || fail "the tray icon did not hide the ornament"
! error_box >/dev/null || fail "a box on hiding: $(box_text "$(error_box)")"
case $(ini_value NormPos) in "$dragged",*) ;; *) fail "the drag was not saved: $(cat "$(settings_file)")" ;; esac
[ "$(ini_value FontSize)" = 30 ] || fail "the font was not kept: $(cat "$(settings_file)")"
[ "$(sed -n '/^\[Other\]$/,$p' "$(settings_file)")" = $'[Other]\n\n[[odd]]\nkey=1' ] ||
  fail "the odd section was not kept: $(cat "$(settings_file)")"
[ ! -s "$E2E_DIR/odd.err" ] || fail "the odd header was told about: $(cat "$E2E_DIR/odd.err")"
pass "a header with brackets: placed at 300,200 with its font and occasion, kept, and a drag saved"
