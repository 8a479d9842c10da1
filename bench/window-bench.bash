# What the window's benchmark scripts share; sourced, with $build set to the build folder.
# Starts a private Xvfb (one 24-bit screen larger than the largest window a resize run makes,
# so that every pixel put is drawn; no window manager) for the script's lifetime,
# lays the measuring program out beside the sample data, and offers medians and ratio lines.

bench_programs=$build/bench
scratch=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT

# A display number of its own, far from the low ones that other servers of the machine
# take first; Xvfb writes it to the display file once it takes clients. Without -noreset the
# server starts afresh whenever its last client leaves, as after every run here, and the
# next run's start would wait a few hundred milliseconds for that, which a desktop never does.
start_xvfb() {
  : >"$scratch/display"
  Xvfb ":$1" -displayfd 3 -screen 0 4096x2304x24 -noreset -nolisten tcp 3>"$scratch/display" 2>/dev/null &
  xvfb=$!
  while kill -0 "$xvfb" 2>/dev/null; do
    grep -q '^[0-9]' "$scratch/display" && return 0
    sleep 0.05
  done
  return 1
}
for _ in 1 2 3 4 5; do
  display=$((200 + RANDOM % 800))
  start_xvfb "$display" && break
done
grep -q '^[0-9]' "$scratch/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"

# The program reads the data file named after itself, beside it.
program=$scratch/lumivor
cp "$bench_programs/lumivor-measured" "$program"
cp "$(dirname "${BASH_SOURCE[0]}")/../data/lumivor.txt" "$scratch/lumivor.txt"
floor=$bench_programs/minimal-x11-client

# A desktop's locale, in which an X input method reads the locale's compose tables.
export LC_ALL=C.UTF-8

# The median of the numbers on standard input, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# ratio NAME NUMERATOR DENOMINATOR COMPARISON TARGET: the line bench/run judges.
ratio() { awk -v n="$1" -v a="$2" -v b="$3" -v c="$4" -v t="$5" 'BEGIN { printf "ratio %s %.3f %s %s\n", n, a / b, c, t }'; }
