#!/usr/bin/env bash
# The counting loop of bench_binary (0->A, Lbl 1, A+1->A, If A<N, Goto 1, Disp A) in the desktop
# window under a virtual X server (Xvfb, xdotool, xclip), RUNS times in one window: the time
# from the = (ENTER) that starts the program to the moment the window has shown its result and
# idles again, and the processor time the window used meanwhile. The window's processor time
# (/proc/PID/schedstat, in nanoseconds) is sampled about every millisecond by the shell itself
# (no process started per sample); the window computes while it grows by more than a third of
# the time between two samples, and has shown the result once it has stopped growing so (an
# idle window only blinks its cursor). Two wall times are given: from the start of the xdotool
# that types the key (its own start-up included), and from the window's first processor time
# after the key (within a sample of the key's arrival).
#   bench/window_loop.sh [VEXA [STEPS [RUNS]]]      (default build/vexa 1000000 5)
set -euo pipefail
vexa=$(realpath "${1:-build/vexa}")
steps=${2:-1000000}
runs=${3:-5}
for tool in Xvfb xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "window_loop: $tool is missing" >&2; exit 1; }
done
dir=$(mktemp -d)
xvfb_pid="" vexa_pid=""
cleanup() {
  [ -n "$vexa_pid" ] && kill "$vexa_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
cd "$dir"

# The memory with program 1, made by the headless host.
printf '{Enter}{Esc}{key PRGM}{S-Right}1{S-Down}{paste 0->A\\nLbl 1\\nA+1->A\\nIf A<%s\\nGoto 1\\nDisp A}{F6}{key CLEAR}{wait 1}' \
  "$steps" >make.txt
"$vexa" --script make.txt >/dev/null

# Xvfb picks a free display number itself and writes it to the file.
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>display.txt >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [ -s display.txt ] && break; sleep 0.05; done
export DISPLAY=:$(head -1 display.txt)
"$vexa" >out.txt 2>err.txt &
vexa_pid=$!
window=$(xdotool search --sync --name "VEXA PC Emulation" | head -1)
xdotool windowfocus --sync "$window" 2>/dev/null || true

# A sleep of $1 seconds without starting a process.
exec {nap_fd}<> <(:)
nap() { read -r -t "$1" -u "$nap_fd" _ || true; }
now_us() { now=${EPOCHREALTIME/./}; }
cpu_ns() { read -r cpu _ <"/proc/$vexa_pid/schedstat"; }
key_ms=() first_ms=() cpu_list=()
for run in $(seq "$runs"); do
  printf 'Prgm1' | xclip -selection clipboard -loops 1 &
  sleep 0.3
  xdotool key --window "$window" ctrl+v
  sleep 0.3
  cpu_ns; now_us
  launched=$now prev_cpu=$cpu prev_at=$now start="" start_cpu="" last_busy="" last_cpu=""
  xdotool key --window "$window" equal &
  typing=$!
  while :; do
    nap 0.001
    cpu_ns; now_us
    # Busy: more than a third of the time since the last sample on the processor.
    if (( (cpu - prev_cpu) * 3 > (now - prev_at) * 1000 )); then
      [ -z "$start" ] && start=$prev_at start_cpu=$prev_cpu
      last_busy=$now last_cpu=$cpu
    fi
    prev_cpu=$cpu prev_at=$now
    [ -n "$last_busy" ] && (( now - last_busy > 100000 )) && break
    if [ -z "$start" ] && (( now - launched > 10000000 )); then
      echo "window_loop: the window did not start the program" >&2; exit 1
    fi
  done
  wait "$typing"
  key_ms+=($(( (last_busy - launched) / 1000 )))
  first_ms+=($(( (last_busy - start) / 1000 )))
  cpu_list+=($(( (last_cpu - start_cpu) / 1000000 )))
done
xdotool key --window "$window" F10 2>/dev/null || true
wait "$vexa_pid" || true
vexa_pid=""
report() {
  local sorted
  sorted=$(printf '%s\n' "${@:2}" | sort -n)
  echo "$1: $(echo $sorted) (median $(echo "$sorted" | sed -n "$(( (runs + 1) / 2 ))p"))"
}
report "window loop of $steps steps, wall ms from the key's xdotool to the result" "${key_ms[@]}"
report "wall ms from the window's first processor time after the key to the result" "${first_ms[@]}"
report "processor ms meanwhile" "${cpu_list[@]}"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
