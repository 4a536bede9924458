# A save file that stops taking writes, here at a limit on the size of files: the game says so on screen and keeps
# trying, keeps everything once the file takes writes again, and a quit while it cannot ends with a failure.
source "$(dirname "$0")/common.sh"

filler="set string Filler $(head -c 3000000 /dev/zero | tr '\0' x)"
warned() { [[ $1 == *'"save_notice_title","text":"PROGRESS CANNOT BE SAVED"'* ]]; }
saved() { echo "get $1" | ./playtest --data "$2" 2>/dev/null; }

# Quitting while the file cannot be written.
(
    ulimit -f 2048
    printf '%s\n' 'run 1' "$filler" 'set int Progress 1' 'run 2' ui |
        ./playtest --realtime --data "$scratch/full" >"$scratch/full.out" 2>"$scratch/full.log"
) && fail "a quit with progress that could not be saved ended with status 0"
warned "$(tail -n 1 "$scratch/full.out")" || fail "no notice on the screen"
grep -q "Cannot write the save file" "$scratch/full.log" || fail "nothing in the log"
[[ $(saved 'int Progress' "$scratch/full") == *'"value":null'* ]] || fail "progress was saved after all"

# The file takes writes again while the game runs.
coproc game {
    ulimit -S -f 2048
    exec ./playtest --realtime --data "$scratch/freed" 2>"$scratch/freed.log"
}
ask() {
    echo "$1" >&"${game[1]}"
    read -r answer <&"${game[0]}"
}
ask 'run 1'
ask "$filler"
ask 'set int Progress 1'
ask 'run 2'
ask ui
warned "$answer" || fail "no notice on the screen while the file cannot be written"
prlimit --pid "$game_PID" --fsize=unlimited
ask 'run 2'
ask ui
! warned "$answer" || fail "the notice stayed once the file could be written"
game_pid=$game_PID
exec {game[1]}>&-
wait "$game_pid" || fail "a quit with everything saved ended with status $?"
[[ $(saved 'int Progress' "$scratch/freed") == *'"value":1'* ]] || fail "the progress was not saved once it could be"
