#!/usr/bin/env bash
# Builds the game with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/, runs
# the test suite there, then plays the sanitized game hard and fails on the first report:
#   1. random input, headless: FRAMES frames from each start scene (0, 1, 2), once from a fresh
#      data directory and once from a played save (one made by an --autoplay run). The scripts
#      come from hoopshot_fuzzscript (seeded): taps on and off the screen, drags, downs and ups
#      without their partner, clicks of every named control, pause and resume, odd text.
#   2. random input in a window (SDL_VIDEODRIVER=offscreen): the same, plus window resizes from
#      1x1 up to 4K and window events (minimise and restore, focus, hide and show), with the
#      test ad network tuned to show full-screen ads often, WINDOW_FRAMES frames a run.
#   3. tampered saves: every key the game reads set to a wrong type, empty text, both 32-bit
#      ends, -1 and a 100 000-character text (one save per kind of damage), then an --autoplay
#      run of TAMPER_FRAMES frames from each start scene, and TAMPER_WINDOW_FRAMES frames of the
#      level drawn in a window.
# A run fails on a sanitizer report, a crash or a non-zero exit (exit 2 with a message is the
# game refusing a content file or an option, which these runs never give it).
#
# Environment: FRAMES (default 300000), WINDOW_FRAMES (default 20000), TAMPER_FRAMES (default
# 20000), TAMPER_WINDOW_FRAMES (default 300), SEED (default 1; a seed gives the same scripts on
# every machine), JOBS (parallel runs and compile jobs, default: every core), PARTS (default
# "tests fuzz window tamper": which parts to do). The defaults take about 9 minutes on two
# cores after a 7-9 minute build; CI runs them. Longer, e.g. overnight:
#   FRAMES=5000000 WINDOW_FRAMES=500000 TAMPER_FRAMES=200000 SEED=7 scripts/check-sanitizers.sh
# The logs, scripts and data directories stay in build-sanitize/check/.
set -euo pipefail
cd "$(dirname "$0")/.."

FRAMES="${FRAMES:-300000}"
WINDOW_FRAMES="${WINDOW_FRAMES:-20000}"
TAMPER_FRAMES="${TAMPER_FRAMES:-20000}"
TAMPER_WINDOW_FRAMES="${TAMPER_WINDOW_FRAMES:-300}"
SEED="${SEED:-1}"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
PARTS="${PARTS:-tests fuzz window tamper}"
part() { [[ " $PARTS " == *" $1 "* ]]; }
build=build-sanitize
out="$build/check"
started=$SECONDS

say() { printf '[%4ds] %s\n' $((SECONDS - started)) "$*"; }

# --- build ---
# Warnings are the normal build's business (CI builds it with -Werror); the sanitizers' code
# makes GCC's flow analysis guess wrong (-Wmaybe-uninitialized), so -Werror stays off here.-----------------------------------------------------------------------------
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHOOPSHOT_BUILD_TESTS=ON -DHOOPSHOT_BUILD_BENCHMARKS=OFF -DHOOPSHOT_WERROR=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
say "building with the sanitizers in $build"
cmake --build "$build" -j "$JOBS"
game="$build/hoopshot"
fuzz="$build/tools/hoopshot_fuzzscript"

# --- the run's environment ----------------------------------------------------------------
rm -rf "$out"
mkdir -p "$out"
work="$(cd "$out" && pwd)"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Nothing of these runs reaches the player's own files.
export XDG_DATA_HOME="$work/xdg-data" XDG_CONFIG_HOME="$work/xdg-config"
export SDL_AUDIODRIVER=dummy
# The GL driver (Mesa's software rasteriser under the offscreen video driver) is loaded with
# dlopen and unloaded before the leak check, which then cannot name its frames and reports its
# cached allocations as leaks of "<unknown module>". Loading it up front (after the ASan
# runtime, which must come first) keeps it mapped to the end: its frames are named and nothing
# needs suppressing.
gl_preload=""
driver="/usr/lib/$(gcc -print-multiarch 2>/dev/null || echo x86_64-linux-gnu)/dri/swrast_dri.so"
if [ -f "$driver" ]; then gl_preload="$(gcc -print-file-name=libasan.so) $driver"; fi

# Lines that mean a sanitizer found something (ASan, LSan and UBSan all print one of these).
reports='ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|UndefinedBehaviorSanitizer|AddressSanitizer:DEADLYSIGNAL'
failed=0
fail() {
  say "FAIL: $*"
  failed=1
}
# check NAME RC LOG: a run passes with exit 0 and no report in its log.
check() {
  local name="$1" rc="$2" log="$3"
  if grep -Eq "$reports" "$log"; then
    fail "$name: sanitizer report (log: $log)"
    grep -E -m 1 -A 12 "$reports" "$log" | sed 's/^/    /'
  elif [ "$rc" -ne 0 ]; then
    fail "$name: exit code $rc (log: $log)"
    tail -n 5 "$log" | sed 's/^/    /'
  fi
}

# --- 0. the test suite --------------------------------------------------------------------
if part tests; then
say "test suite under the sanitizers"
# Four tests stay with the normal run: the packaging test is about the package, not memory (and
# without it every process started here is the game or its tests, so the GL driver may be
# preloaded); the kill test measures its kill moments in wall time for a game at full speed,
# and a sanitized game gets too little done before them; the window-manager run starts an X
# server and a window manager the preload would reach, and the X11 and D-Bus libraries' own
# leaks at exit fail the game there; the browser test (label web) plays the page, which no
# sanitizer here builds, in a browser the preload would reach.
if ! LD_PRELOAD="$gl_preload" ctest --test-dir "$build" -j "$JOBS" --output-on-failure \
  -E '^(Package|KillSession)\.|WindowManagerRun' -LE web \
  >"$out/ctest.log" 2>&1; then
  fail "test suite (log: $out/ctest.log)"
  grep -E "$reports|\\*\\*\\*Failed|Failed  " "$out/ctest.log" | head -n 30 | sed 's/^/    /'
fi
fi


# Runs are queued and run JOBS at a time; each leaves NAME.log and NAME.rc in $out.
queue=()
enqueue() { queue+=("$*"); }
run_queue() {
  local entry name
  for entry in "${queue[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n || true; done
    name="${entry%% *}"
    (
      set +e
      t0=$SECONDS
      eval "${entry#* }" >"$out/$name.log" 2>&1
      echo $? >"$out/$name.rc"
      echo $((SECONDS - t0)) >"$out/$name.seconds"
    ) &
  done
  wait
  for entry in "${queue[@]}"; do
    name="${entry%% *}"
    check "$name" "$(cat "$out/$name.rc")" "$out/$name.log"
  done
  queue=()
}

# --- a played save --------------------------------------------------------------------------
say "a played save: $((FRAMES / 10)) autoplayed frames"
enqueue played "'$game' --headless --autoplay --frames $((FRAMES / 10)) --seed $SEED --data-dir '$work/played'"
run_queue

# The exit dialog's YES ends the run; the scripts never open the dialog, so each run plays
# to its last frame (a run whose log shows the dialog fails).
except=(--except ExitButton --except ExitYesButton)
script() { # script FILE SEED SECONDS [--windowed]
  "$fuzz" --data-dir "$work/fuzz-scratch-$2" --seed "$2" --seconds "$3" "${except[@]}" "${@:4}" >"$1"
}

# --- 1. random input, headless --------------------------------------------------------------
seconds=$((FRAMES / 60 + 5))
part fuzz && say "random input, headless: $FRAMES frames from each scene, fresh and played"
part fuzz && for scene in 0 1 2; do
  for save in fresh played; do
    name="fuzz-scene$scene-$save"
    s=$((SEED * 100 + scene * 2))
    [ "$save" = played ] && s=$((s + 1))
    script "$out/$name.txt" "$s" "$seconds"
    mkdir -p "$work/$name"
    [ "$save" = played ] && cp -r "$work/played/." "$work/$name/"
    enqueue "$name" "'$game' --headless --log --scene $scene --frames $FRAMES --seed $s --script '$out/$name.txt' --data-dir '$work/$name'"
  done
done

# --- 2. random input in a window ------------------------------------------------------------
# Full-screen ads at once and often, closed by themselves; then a slow, unreliable network
# whose ads only the script's taps on the close box end.
window_ads=(
  "fill=1,latency=0,interstitial=1,rewarded=1,appopen=1,autoclose=1"
  "fill=0.7,latency=1.5,showfail=0.3,interstitial=4,rewarded=4,appopen=3,autoclose=0"
)
wseconds=$((WINDOW_FRAMES / 60 + 5))
part window && for i in 0 1; do
  name="window-$i"
  s=$((SEED * 100 + 50 + i))
  scene=$((i == 0 ? 0 : 1))
  script "$out/$name.txt" "$s" "$wseconds" --windowed
  mkdir -p "$work/$name"
  [ "$i" -eq 1 ] && cp -r "$work/played/." "$work/$name/"
  enqueue "$name" "SDL_VIDEODRIVER=offscreen LD_PRELOAD='$gl_preload' '$game' --log --scene $scene --frames $WINDOW_FRAMES --seed $s --ads '${window_ads[$i]}' --script '$out/$name.txt' --data-dir '$work/$name'"
done
part window && say "random input in a window: $WINDOW_FRAMES frames, twice"
run_queue
for f in "$out"/fuzz-*.log "$out"/window-*.log; do
  [ -f "$f" ] || continue
  if grep -q "Exit_Panel" "$f"; then fail "$(basename "$f" .log): the exit dialog opened, the run may have ended early"; fi
done

# --- 3. tampered saves ----------------------------------------------------------------------
# Every key the game reads (indices: the first few items and characters).
keys=(
  qox_Cash qox_Gold qox_character qox_SelectedBike qox_IconSelected qox_BallSelected qox_ShoeSelected
  PlayerNo ShirtNo ShortNo ShoeNo BallNo firstt sensi Levels OutDoor InDoor InDoorBtn
  _sound _Level _LevelUnlock _LevelBridge _LevelUnlockBridge _score Sound ClickSound Privacy Consent
  Firstshow avatar avatarName CarsPrice SelectedBike ShoeSelected Unlocked UnlockLevels LastDate LastDay
  DAILY_BONUS_DONT_SHOW_AGAIN DAILY_BONUS_NUMBER_ DAILY_BONUS_LAST_TIME_ DailyRewardTimeComplete
  SPIN_DAILY_BONUS_LAST_TIME SpinRewardCollected SpinOn LastChestOpen
)
for d in 1 2 3 4 5 6 7; do keys+=("Day_$d"); done
for i in 0 1 2; do
  keys+=("qox_character$i" "qox_Ball$i" "PlayerNo$i" "ShirtNoAd$i" "ShortNoAd$i" "ShoeNoAd$i" "BallNo$i")
  keys+=("qox_IconSelected$i" "qox_Shirt$i" "qox_Short$i" "qox_Shoe$i")
  for c in 0 1 2; do
    keys+=("qox_Shirt$i$c" "qox_Short$i$c" "qox_Shoe$i$c")
    keys+=("qox_ShirtSelected$c$i" "qox_ShortSelected$c$i" "qox_ShoeSelected$c$i")
  done
done
huge="$(head -c 100000 /dev/zero | tr '\0' 'W')"
# kind: type value (a text for an integer key and a number for a text key are both wrong types)
tampers=(
  "text:text:not a number"
  "float:float:-0.5"
  "empty:text:"
  "max:int:2147483647"
  "min:int:-2147483648"
  "minus1:int:-1"
  "huge:text:$huge"
)
if part tamper; then
say "tampered saves: ${#keys[@]} keys, ${#tampers[@]} kinds of damage, $TAMPER_FRAMES autoplayed frames from each scene"
for t in "${tampers[@]}"; do
  kind="${t%%:*}"
  rest="${t#*:}"
  type="${rest%%:*}"
  value="${rest#*:}"
  dir="$work/tamper-$kind"
  mkdir -p "$dir"
  cp -r "$work/played/." "$dir/"
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n || true; done
  (
    set +e
    for key in "${keys[@]}"; do
      "$game" prefs set "$key" "$value" --type "$type" --data-dir "$dir" || echo "prefs set $key: exit $?"
    done
  ) >"$out/tamper-$kind-set.log" 2>&1 &
done
wait
for t in "${tampers[@]}"; do
  kind="${t%%:*}"
  if grep -q "prefs set .*: exit" "$out/tamper-$kind-set.log"; then
    fail "tamper-$kind: the save editor could not write a key (log: $out/tamper-$kind-set.log)"
  fi
  check "tamper-$kind-set" 0 "$out/tamper-$kind-set.log"
  for scene in 0 1 2; do
    copy="$work/tamper-$kind-scene$scene"
    mkdir -p "$copy"
    cp -r "$work/tamper-$kind/." "$copy/"
    enqueue "tamper-$kind-scene$scene" "'$game' --headless --log --autoplay --scene $scene --frames $TAMPER_FRAMES --seed $SEED --data-dir '$copy'"
  done
  # The level drawn in a window from the same save: the tampered texts reach the renderer.
  copy="$work/tamper-$kind-window"
  mkdir -p "$copy"
  cp -r "$work/tamper-$kind/." "$copy/"
  enqueue "tamper-$kind-window" "SDL_VIDEODRIVER=offscreen LD_PRELOAD='$gl_preload' '$game' --log --autoplay --scene 1 --frames $TAMPER_WINDOW_FRAMES --seed $SEED --data-dir '$copy'"
done
fi
run_queue

say "longest runs (seconds): $(for f in "$out"/*.seconds; do echo "$(cat "$f") $(basename "$f" .seconds)"; done |
  sort -rn | head -n 4 | tr '\n' ' ')"
if [ "$failed" -ne 0 ]; then
  say "sanitizer checks FAILED (logs in $out)"
  exit 1
fi
say "sanitizer checks passed"
