#!/usr/bin/env bash
# The hotel view as a new player sees it, drawn by hotel-dev ui render: the coins,
# gems and lives panes with the player's counts, the level number on the play button,
# the chapter bar with the first chapter's number and its gifts; the hotels button and
# the avatar are not drawn yet. In two languages and at a tall phone's size.
# usage: hotel-view-new-player.sh HOTEL_DEV
set -euo pipefail
dev=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
check() {
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $*" >&2; fi
}

for args in "--lang en" "--lang ru --size 720x1560"; do
  # shellcheck disable=SC2086
  SDL_VIDEODRIVER=offscreen "$dev" ui render Screen/HotelViewScreen $args --draw-list "$work/list" 2> "$work/err"
  hud='HotelViewScreen(Clone)/SafeArea/Hud'
  check grep -qF "$hud/Top/CoinsPane/Amount text=\"100\"" "$work/list"
  check grep -qF "$hud/Top/CoinsPane/Coin/Coin1 sprite=coin1" "$work/list"
  check grep -qF "$hud/Top/GemsPane/Amount text=\"1\"" "$work/list"
  check grep -qF "$hud/Top/LivesPane/Heart/Count text=\"5\"" "$work/list"
  check grep -qF "$hud/Bottom/StartLevelPane/Normal/Number text=\"1\"" "$work/list"
  check grep -qF "$hud/Top/ChapterBar/Badge/Number text=\"1\"" "$work/list"
  check test "$(grep -c "$hud/Top/ChapterBar/Track/Steps/Slot./Gift sprite=hudview/gift" "$work/list")" -ge 1
  check grep -qF "$hud/Top/ChapterBar/Track sprite=ui_slider_track" "$work/list"
  check bash -c "! grep -qF '$hud/Bottom/Hotels' '$work/list'"
  check bash -c "! grep -qF '$hud/Left/AvatarPane' '$work/list'"
done

echo "$passed passed, $failed failed"
test "$failed" -eq 0
