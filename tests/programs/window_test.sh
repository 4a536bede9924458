# The real game in a real window: it draws, takes a click, and saves when told to quit.
source "$(dirname "$0")/common.sh"

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -fbdir "$scratch" 3>"$scratch/display" 2>"$scratch/xvfb.log" &
eventually test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display")

# A game that cannot start says why in a box on the display as well, and ends with its status once that is closed.
message_box() { xwininfo -root -tree | grep -oP '^\s+\K0x[0-9a-f]+(?= "Sidestreet")'; }
refuses_in_a_box() {
    local why=$1
    shift
    SDL_VIDEODRIVER=x11 ./sidestreet "$@" 2>"$scratch/refusal.log" &
    local refusing=$!
    eventually message_box >/dev/null
    xdotool key --window "$(message_box)" Return 2>/dev/null
    local status=0
    wait $refusing || status=$?
    ((status == 1)) || fail "a refusal ended with status $status"
    grep -q "^sidestreet: $why" "$scratch/refusal.log" || fail "the refusal was not also on standard error"
}
touch "$scratch/a-file"
refuses_in_a_box "Cannot write to the data folder" --data "$scratch/a-file/save"
coproc holder { exec ./playtest --data "$scratch/held" 2>/dev/null; }
echo stats >&"${holder[1]}"
read -r _ <&"${holder[0]}"
refuses_in_a_box "The data folder .* is in use" --data "$scratch/held"
exec {holder[1]}>&-
wait $holder_PID

# Where the market's button is, as "X Y" from the top left.
button=$(printf 'set int RemovedAds 1\nrun 3\nui\n' | ./playtest --data "$scratch/save" 2>/dev/null |
    grep -oP '"name":"SelectCar","rect":\[\K[^]]*' | awk -F, '{ printf "%d %d", $1 + $3 / 2, 720 - $2 - $4 / 2 }')

# The game's log is kept in the save's folder, and standard error keeps only its warnings and errors.
log="$scratch/save/sidestreet.log"
SDL_VIDEODRIVER=x11 ./sidestreet --data "$scratch/save" 2>"$scratch/game.log" &
game=$!
eventually grep -qs "Not First launch" "$log"

colourful() { (($(od -An -v -tx4 -w4 "$scratch/Xvfb_screen0" | awk '!seen[$1]++' | wc -l) > 2000)); }
eventually colourful

buys_a_car() {
    xdotool key Escape sleep 0.3 mousemove $button sleep 0.2 mousedown 1 sleep 0.2 mouseup 1
    grep -q "Bank = " "$log"
}
eventually buys_a_car

kill -TERM $game
wait $game || fail "the game ended with status $?"
! grep -q "Exception" "$log" || fail "a callback threw"
! grep -qE "^[0-9:.]+ +info |Bank = |Not First launch" "$scratch/game.log" || fail "the game's own log reached standard error"

# The next start begins the file afresh, and keeps the one before it.
first=$(cksum <"$log")
SDL_VIDEODRIVER=x11 ./sidestreet --data "$scratch/save" 2>"$scratch/again.log" &
game=$!
eventually test -e "$scratch/save/sidestreet.1.log"
eventually grep -qs "Not First launch" "$log"
kill -TERM $game
wait $game || fail "the game ended with status $?"
[[ $(cksum <"$scratch/save/sidestreet.1.log") == "$first" ]] || fail "the last run's log was not kept"
! grep -q "Bank = " "$log" || fail "the log did not start afresh"
echo 'get int NewCar' | ./playtest --data "$scratch/save" 2>/dev/null | grep -q '"value":1' || fail "the car was not saved"
