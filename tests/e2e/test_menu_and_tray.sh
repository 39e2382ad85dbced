#!/usr/bin/env bash
# The popup menu on the ornament and on the tray icon, used from the keyboard as a person would:
# occasion, skin, sound, chime frequency, switches and the font dialog; hiding and showing from
# the tray, and what a hide writes. The tray host starts after the program, as it may at login.
source "$(dirname "$0")/lib.sh"

make_program_folder "$E2E_DIR/program"
program=$E2E_DIR/program
# Listed without regard to case, hidden files and folders left out: the skins read gingerbread,
# nice4, nightbauble, snowman, white, wreath, x.backup, Zeta; the sounds aurora, Jingle Bells,
# JingleBells, MusicBox, Westminster.
cp "$program/skins/snowman.png" "$program/skins/x.backup.png"
cp "$program/skins/white.png" "$program/skins/Zeta.png"
cp "$program/skins/white.png" "$program/skins/.hidden.png"
mkdir "$program/skins/old.png"
cp "$program/sounds/MusicBox.mp3" "$program/sounds/aurora.mp3"
cp "$program/sounds/JingleBells.mp3" "$program/sounds/Jingle Bells.mp3"
cp "$program/sounds/MusicBox.mp3" "$program/sounds/.secret.mp3"
mkdir "$program/sounds/folder.mp3"

start_x
start_compositor
start_wm
start_audio
start_program
! tray_icon >/dev/null || fail "a tray icon without a tray host"
start_tray
wait_for 15 tray_icon || fail "the tray icon did not appear when the tray host started"
ICON=$(tray_icon)
pass "the tray icon docks when the tray host starts after the program"

# Keys from the top of the menu: 5 Down reach "Due Date", 6 "Skins", 7 "Sounds", 8 "Font...",
# 9 "Settings"; Right opens a submenu on its first item.
down() { local i; for ((i = 0; i < $1; i++)); do printf 'Down '; done; }
menu_on_ornament() {
  opaque_point "$WIN"
  open_menu_at "$PX" "$PY"
}

menu_on_ornament
read -r _ mx my _ < <(popup_menus | head -1)
[ "$mx,$my" = "$PX,$PY" ] || fail "menu opened at $mx,$my, not at the click $PX,$PY"
screenshot "$E2E_DIR/menu.png"
menu_keys $(down 5) Right Down Down Return # Due Date > New Year
pass "menu opens at the pointer on the ornament"

menu_on_ornament
menu_keys $(down 6) Right $(down 6) Return # Skins > x.backup
menu_on_ornament
menu_keys $(down 7) Right $(down 4) Return # Sounds > Jingle Bells
menu_on_ornament
menu_keys $(down 7) Right Down Return # Sounds > Every Half Hour
menu_on_ornament
menu_keys $(down 9) Right Down Down Return # Settings > Display Shadow
menu_on_ornament
menu_keys $(down 9) Right $(down 4) Return # Settings > Show Stars
menu_on_ornament
menu_keys $(down 9) Right Down Return # Settings > Always On Top
wait_for 5 bash -c "! xprop -id $WIN _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" ||
  fail "unchecking Always On Top left the ornament above others"
pass "switches, skin, sound and occasion chosen from the keyboard"

# The font dialog: Escape changes nothing; a size typed and confirmed with Return is taken.
menu_on_ornament
menu_keys $(down 8) Return
wait_for 10 program_dialog Font || fail "the font dialog did not open"
xdotool windowactivate --sync "$(program_dialog Font)" 2>/dev/null || true
xdotool key Escape
wait_for 5 no_program_dialog Font || fail "Escape did not close the font dialog"
menu_on_ornament
menu_keys $(down 8) Return
wait_for 10 program_dialog Font || fail "the font dialog did not open again"
xdotool windowactivate --sync "$(program_dialog Font)" 2>/dev/null || true
xdotool key Tab Tab ctrl+a 2 8
sleep 0.3
xdotool key Return
wait_for 5 no_program_dialog Font || fail "Return did not confirm the font dialog"
pass "font dialog: Escape cancels, Return confirms"

# The tray icon's menu is the same menu.
click_window "$ICON" 3
wait_for 5 popup_menus || fail "right-click on the tray icon opened no menu"
sleep 0.3
screenshot "$E2E_DIR/tray-menu.png"
read -r _ mx my mw _ < <(popup_menus | head -1)
eval "$(xdotool getwindowgeometry --shell "$ICON" | sed 's/^/ICON_/')"
[ "$mx" -le "$ICON_X" ] && [ $((mx + mw)) -ge "$ICON_X" ] && [ "$my" -le $((ICON_Y + ICON_HEIGHT)) ] ||
  fail "tray menu at $mx,$my is not beside the icon at $ICON_X,$ICON_Y"
xdotool key Escape
wait_for 5 no_popup_menu || fail "Escape did not close the tray menu"
pass "right-click on the tray icon opens the menu beside it"

# A left click hides the ornament and saves everything, in the store's order.
click_window "$ICON" 1
wait_for 5 ornament_hidden || fail "a click on the tray icon did not hide the ornament"
wait_for 5 test -s "$(settings_file)" || fail "hiding wrote no settings"
expected_names="FormVersion Flags ShowCmd PixelsPerInch MinMaxPos(1280x800) MinMaxPos NormPos(1280x800)
NormPos Visible chbStartup_Checked DisplayShadow1_Checked OnTop1_Checked ShowHide1_Checked
EveryHalfHour1_Checked EveryHour1_Checked Never1_Checked ShowRandomStars1_Checked Christmas1_Checked
ChristmasJanuary71_Checked NewYear1_Checked ChristmasDecember2420071_Checked
NotifyOnTheDay1_Checked LockPosition1_Checked foundPlace SelectedWeather sSkinName sSoundName
FontName FontSize FontColor FontStyle OwnOccasionCount SizePercent ChimeVolume"
[ "$(ini_names | tr '\n' ' ')" = "$(echo $expected_names) " ] ||
  fail "settings names after hiding: $(ini_names | tr '\n' ' ')"
check() { [ "$(ini_value "$1")" = "$2" ] || fail "$1 is '$(ini_value "$1")', expected '$2'"; }
check Visible 0
check ShowHide1_Checked False
check NewYear1_Checked True
check Christmas1_Checked False
check sSkinName x.backup
check sSoundName "Jingle Bells"
check EveryHalfHour1_Checked True
check EveryHour1_Checked False
check DisplayShadow1_Checked False
check ShowRandomStars1_Checked False
check OnTop1_Checked False
check chbStartup_Checked True
check FontSize 28
check FontName DS-Digital
check FontColor 16777215
check FontStyle 0
pass "hiding saves its values in order with every choice"

# Hidden, the tray icon still opens the menu; a second click shows the ornament as it was.
click_window "$ICON" 3
wait_for 5 popup_menus || fail "right-click on the tray icon opened no menu while hidden"
xdotool key Escape
wait_for 5 no_popup_menu || fail "Escape did not close the tray menu"
click_window "$ICON" 1
wait_for 5 ornament_visible || fail "a second click on the tray icon did not show the ornament"
WIN=$(program_window)
window_geometry "$WIN"
[ "$X,$Y" = "366,216" ] || fail "shown again at $X,$Y"
! xprop -id "$WIN" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "shown again above others"
pass "the tray icon's menu works while hidden; shown again in place and not on top"

# A double-click toggles twice: hidden (and saved) by the first click, shown again by the
# double-click's default item "Show/Hide". The middle button does nothing.
rm "$(settings_file)"
eval "$(xdotool getwindowgeometry --shell "$ICON" | sed 's/^/ICON_/')"
xdotool mousemove $((ICON_X + ICON_WIDTH / 2)) $((ICON_Y + ICON_HEIGHT / 2)) sleep 0.2 click --repeat 2 --delay 80 1
wait_for 5 test -s "$(settings_file)" || fail "a double-click on the tray icon did not hide the ornament"
wait_for 5 ornament_visible || fail "a double-click on the tray icon left the ornament hidden"
click_window "$ICON" 2
sleep 0.5
ornament_visible && no_popup_menu || fail "the middle button on the tray icon did something"
pass "a double-click on the tray icon hides and shows again; the middle button does nothing"
