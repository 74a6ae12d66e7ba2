# Sourced by the window's lesson roads. run_lesson_bubbles CLICKS POLLS PREFIX runs
# "$hotel" offscreen on "$work"'s data folder with the tap script CLICKS until the last
# bubble of ${bubbles[$lesson]} is pictured (polled every half second, POLLS times at most)
# or the program ends; fails on an element not on screen or a bubble not pictured, and
# keeps the pictures in "$pictures" (when set) as PREFIX-LESSON-step-N-LANG.png.
run_lesson_bubbles() {
  local clicks=$1 polls=$2 prefix=$3 step
  local last=${bubbles[$lesson]##* }
  (cd "$work" && SDL_VIDEODRIVER=offscreen HOTEL_DATA_DIR="$work/data" HOTEL_ROAD_LESSON_PICTURES="$work/pics" LANG="$lang" \
    exec "$hotel" --software --offline --clicks "$clicks") > "$work/out" 2> "$work/err" &
  local runner=$!
  for _ in $(seq 1 "$polls"); do
    if [ -s "$work/pics/lesson-$lesson-step-$last.png" ]; then
      sleep 1
      break
    fi
    kill -0 "$runner" 2>/dev/null || break
    sleep 0.5
  done
  kill "$runner" 2>/dev/null || true
  wait "$runner" || true
  if grep -q "its element is not on screen" "$work/err"; then
    grep "its element is not on screen" "$work/err"
    exit 1
  fi
  for step in ${bubbles[$lesson]}; do
    test -s "$work/pics/lesson-$lesson-step-$step.png" || {
      echo "no bubble of lesson $lesson step $step"; ls "$work/pics"; tail -5 "$work/out"; grep "hotel: " "$work/err" | tail -20
      exit 1; }
  done
  if [ -n "$pictures" ]; then
    mkdir -p "$pictures"
    for step in ${bubbles[$lesson]}; do
      cp "$work/pics/lesson-$lesson-step-$step.png" "$pictures/$prefix-$lesson-step-$step-$lang.png"
    done
  fi
}
