#!/usr/bin/env bash
# hotel with the renderer it picks itself: a long run of the busiest hotel stays in
# bounded memory (frames must not leave textures or driver work behind), and the
# console says which renderer draws.
# usage: memory.sh HOTEL FRAMES LIMIT_MB
set -euo pipefail
hotel=$1
frames=$2
limit=$3
# Under the address sanitizer freed memory is held back, and the graphics driver's own
# leaks end the program with an error: nothing to measure there.
# grep reads the whole list: one that stopped at the first match would cut ldd off
# with SIGPIPE, and the pipeline would fail under pipefail.
if ldd "$hotel" | grep libasan >/dev/null; then
  echo "skipped: a sanitizer build"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SDL_VIDEODRIVER=offscreen python3 - "$hotel" "$frames" "$limit" "$work" <<'PY'
import resource, subprocess, sys
hotel, frames, limit, work = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
run = subprocess.run([hotel, "--hotel", "8", "--seed", "1", "--screenshot", work + "/frame.png", "--frames", frames],
                     capture_output=True, text=True)
sys.stdout.write(run.stdout)
sys.stderr.write(run.stderr)
assert run.returncode == 0, run.returncode
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024
print(f"peak {peak} MB after {frames} frames")
assert peak < limit, f"{peak} MB is over {limit} MB"
assert "renderer draws" in run.stderr, "the console does not say which renderer draws"
PY
echo "ok"
