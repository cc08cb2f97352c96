#!/usr/bin/env bash
# The counting loop of bench_binary (0->A, Lbl 1, A+1->A, If A<N, Goto 1, Disp A) in the desktop
# window under a virtual X server (Xvfb, xdotool, xclip): the time from the = (ENTER) that
# starts the program to the moment the window has shown its result and idles again, taken
# from the process's processor time as it grows (sampled every 2 ms), and that processor time,
# RUNS times in one window.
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

cpu() { awk '{print $14 + $15}' "/proc/$vexa_pid/stat"; }
hz=$(getconf CLK_TCK)
ms_list=() cpu_list=()
for run in $(seq "$runs"); do
  printf 'Prgm1' | xclip -selection clipboard -loops 1 &
  sleep 0.3
  xdotool key --window "$window" ctrl+v
  sleep 0.3
  start=$(date +%s%N) cpu_start=$(cpu)
  xdotool key --window "$window" equal
  last=$cpu_start last_at=$start idle=0
  # Finished once the processor time has not grown for 100 ms.
  while [ "$idle" -lt 50 ]; do
    c=$(cpu)
    now=$(date +%s%N)
    if [ "$c" != "$last" ]; then last=$c last_at=$now idle=0; else idle=$((idle + 1)); fi
    sleep 0.002
  done
  ms_list+=($(( (last_at - start) / 1000000 )))
  cpu_list+=($(( (last - cpu_start) * 1000 / hz )))
done
xdotool key --window "$window" F10 || true
wait "$vexa_pid" || true
vexa_pid=""
report() {
  local sorted
  sorted=$(printf '%s\n' "${@:2}" | sort -n)
  echo "$1: $(echo $sorted) (median $(echo "$sorted" | sed -n "$(( (runs + 1) / 2 ))p"))"
}
report "window loop of $steps steps, wall ms from the key to the result" "${ms_list[@]}"
report "processor ms meanwhile (in steps of $((1000 / hz)) ms)" "${cpu_list[@]}"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
