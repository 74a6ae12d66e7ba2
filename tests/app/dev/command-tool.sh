#!/usr/bin/env bash
# hotel-dev command: a command that runs prints its journal line and changes, and
# is saved; a refused or failing one prints its error and leaves the file as it was.
# usage: command-tool.sh HOTEL_DEV
set -euo pipefail
dev=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file="$work/Player.json"
"$dev" player new --id tool-test --out "$file"

failed=0
expect() {  # expect CODE PATTERN -- ARGS...
  local code=$1 pattern=$2
  shift 3
  local out rc=0
  out=$("$dev" command "$file" "$@" 2>&1) || rc=$?
  if [ "$rc" != "$code" ] || ! grep -qF -- "$pattern" <<<"$out"; then
    echo "FAILED: $* -> $rc: $out" >&2
    failed=$((failed + 1))
  fi
}

expect 0 "| Command: Core.Commands.Main.TutorialAddGemsCommand(gemCount: 25)" -- TutorialAddGemsCommand 25
expect 0 "no change" -- SpendItemCommand gem 0
before=$(sha256sum "$file")
expect 3 "Command Core.Commands.Main.BuyLifeCommand validation failed" -- BuyLifeCommand 100
expect 3 "the player file is unchanged" -- InAppPurchaseCommand qv.unknown
expect 2 "unknown command" -- NoSuchCommand
[ "$before" = "$(sha256sum "$file")" ] || { echo "FAILED: the file changed" >&2; failed=$((failed + 1)); }
expect 0 "(lang: de)" -- SetLangCommand de
"$dev" player show "$file" | grep -q '"lang":"de"' || { echo "FAILED: not saved" >&2; failed=$((failed + 1)); }
exit $failed
