#!/usr/bin/env bash
# Settings that cannot be used: garbage values, wrong numbers and missing keys give the
# defaults; a settings location that cannot be written, or a file that cannot be read, still
# lets the ornament start, and the user is told what could not be saved.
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
start_program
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
menu_keys_tray Up Return # Exit
wait_for 10 program_exited || fail "Exit did not end the program"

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
spawn "$GLIMMER_PROGRAM"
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
