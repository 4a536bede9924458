# What the programs say to a mistake, and that a playtest script repeats exactly.
source "$(dirname "$0")/common.sh"
# On a terminal alone: with a display, a game that cannot start would also wait for its message box to be closed.
unset DISPLAY WAYLAND_DISPLAY

for program in sidestreet sidestreet-rooms playtest bench; do
    ./$program --help | grep -- '--' >/dev/null || fail "$program --help"
    ./$program --version | grep -E '[0-9]+\.[0-9]+' >/dev/null || fail "$program --version"
done

refuses() {
    ! "$@" </dev/null >"$scratch/refusal.log" 2>&1 || fail "accepted: $*"
    [[ $(grep -cvE '^[0-9:.]+ info ' "$scratch/refusal.log") == 1 ]] || fail "not one line: $*"
}
for program in sidestreet sidestreet-rooms playtest bench; do refuses ./$program --unheard-of; done

# Asked for the names only, the bench runs nothing.
listing=$(timeout 60 ./bench --benchmark_list_tests=true --benchmark_filter='^CityLoad')
[[ $(grep -c '^CityLoad/first_run:[01]/' <<<"$listing") == 2 && $(wc -l <<<"$listing") == 2 ]] ||
    fail "bench listing: $listing"
# The rooms speak IPv4, so an address that could only be IPv6, or that has two ports, is a mistake like any other.
for server in 127.0.0.1:1:2 '[::1]:47621' ::1:47621; do
    refuses ./playtest --data "$scratch/save" --server "$server"
    status=0
    ./playtest --data "$scratch/save" --server "$server" </dev/null 2>/dev/null || status=$?
    [[ $status == 2 ]] || fail "--server $server: status $status"
done
refuses ./sidestreet-rooms --listen '[::1]'
refuses ./sidestreet --data /proc/unwritable
refuses ./playtest --data "$scratch/save" --date tomorrow
refuses env SDL_VIDEODRIVER=dummy ./sidestreet --data "$scratch/save"
refuses env -u HOME -u XDG_DATA_HOME SDL_VIDEODRIVER=dummy ./sidestreet
grep -q -- '--data' "$scratch/refusal.log" || fail "a game with nowhere to save started: $(<"$scratch/refusal.log")"

coproc holder { exec ./playtest --data "$scratch/save" 2>/dev/null; }
echo stats >&"${holder[1]}"
read -r _ <&"${holder[0]}"
refuses ./sidestreet --data "$scratch/save"
exec {holder[1]}>&-

answers=$(printf '%s\n' 'fly' 'run' 'run -1' 'tap Nothing' 'key Q sideways' 'set int A 1.5' 'place 0 0 0 0' 'get int A' |
    ./playtest --data "$scratch/mistakes" 2>/dev/null)
[[ $(grep -c '"ok":false' <<<"$answers") == 7 && $answers == *'{"ok":true,"value":null}' ]] || fail "$answers"

# Drawing must change nothing, so only the second run draws.
play() {
    printf '%s\n' 'set int RemovedAds 1' 'run 3' 'tap SelectCar' 'run 2' "$2" 'key W down' 'run 6' "$2" 'key D down' 'run 6' \
        cars world ui | ./playtest --data "$scratch/$1" --seed 5 --date 2027-01-31T12:00 2>/dev/null | tail -n 3
}
first=$(play first stats)
[[ $first == *'"tag":"Player"'* && $first == "$(play second "shot $scratch/shot.png")" ]] || fail "two runs differ"

# Told to stop, a script quits in the ordinary way and keeps what it has set, whether it waits for a line or is running.
for signal in TERM INT; do
    for busy in '' 'run 30'; do
        coproc quitter { exec ./playtest --data "$scratch/signalled" 2>/dev/null; }
        printf '%s\n' "set int Signalled$signal${#busy} 1" stats >&"${quitter[1]}"
        read -r _ <&"${quitter[0]}"
        read -r _ <&"${quitter[0]}"
        [[ -z $busy ]] || { echo "$busy" >&"${quitter[1]}" && sleep 0.5; }
        quitter_pid=$quitter_PID
        kill -$signal "$quitter_pid"
        wait "$quitter_pid" || fail "SIG$signal ended a script with status $?"
        echo "get int Signalled$signal${#busy}" | ./playtest --data "$scratch/signalled" 2>/dev/null | grep -q '"value":1' ||
            fail "SIG$signal lost what a script had set"
    done
done
