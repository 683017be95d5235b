# Shared by bench.sh and leak_check.sh (sourced, not run): a save folder and the script lines of whole matches.

# A save folder past the tutorial with every weapon unlocked: the menu opens on no panel, and the find-match screen
# may draw any weapon, which `weapon Minigun` then overrides.
saves() {
  rm -rf "$1" && mkdir -p "$1"
  printf '{ "$type": "List<String>, Game", "$values": ["GameplayTutorial"] }\n' >"$1/Tutorials.database"
  printf '{ "$type": "List<Int32>, Game", "$values": [0, 1, 2] }\n' >"$1/UnlockedWeapons.database"
}

# One match from the menu and back: a minigun duel played by touches (or, given "idle", lost by a player who does not
# touch), then the result screen's claim, and a second at the menu.
match() {
  printf 'weapon Minigun\ntap PlayButton\nfight 240 %s\nuntil ResultScreen 10\nwait 3.5\ntap Claim\n' "${1:-}"
  printf 'until MainMenuScreen 30\ngone LoadingScreen 20\nwait 1\n'
}

# A script of N matches from the menu with `stats` at the menu after each. The second is lost, so that both result
# screens, which the UI keeps once made, exist from then on.
matches() {
  echo "until MainMenuScreen 30"
  echo "gone LoadingScreen 20"
  for i in $(seq "$1"); do
    match "$([ "$i" = 2 ] && echo idle)"
    echo stats
  done
}
