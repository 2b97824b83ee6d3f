# Shared by the web tests: the page driven in a browser (play.mjs, offline.mjs),
# screenshots turned into PPM for the window tests' pixel probe. Source it
# after tests/x11/lib.sh, which gives WORK, fail and probe.
: "${SAUCERS_WEB_SITE:?SAUCERS_WEB_SITE must name the folder of the built page}"
web_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# scenario SCRIPT MODE: runs SCRIPT (play.mjs or offline.mjs) in MODE in the
# browser SAUCERS_BROWSER names, its screenshots into $WORK. Where that
# browser's automation cannot play it, the test is skipped (status 77).
scenario() {
  local status=0
  "$web_dir/node" --no-warnings "$web_dir/$1" "$SAUCERS_WEB_SITE" "$WORK" "$2" || status=$?
  [ "$status" -ne 77 ] || exit 77
  [ "$status" -eq 0 ] || fail "the page in ${SAUCERS_BROWSER:-chromium} ($2)"
}

# play MODE: a scenario of play.mjs.
play() { scenario play.mjs "$1"; }

# as_ppm NAME: $WORK/NAME.png as $WORK/NAME.ppm, 8 bits a channel.
as_ppm() {
  convert "$WORK/$1.png" -depth 8 "ppm:$WORK/$1.ppm"
}

# offline_play MODE: a scenario of offline.mjs (the installed page, its
# worker and cache).
offline_play() { scenario offline.mjs "$1"; }

# five_rows NAME WHERE: fails unless $WORK/NAME.png shows the fleet's five
# rows of saucers; leaves $WORK/NAME.ppm.
five_rows() {
  as_ppm "$1"
  local rows
  read -r rows _ < <(probe clusters green "$WORK/$1.ppm" y)
  [ "$rows" -eq 5 ] || fail "$2: $rows rows of saucers"
}

# same_pictures A B WHAT: fails unless $WORK/A.png and $WORK/B.png are the
# same picture of the fleet, pixel for pixel within the probe's tolerance.
same_pictures() {
  as_ppm "$1"
  five_rows "$2" "$3"
  local changed
  changed=$(probe diff "$WORK/$1.ppm" "$WORK/$2.ppm")
  [ "$changed" -eq 0 ] || fail "$3: $changed pixels differ"
}

# failures_play MODE: a scenario of failures.mjs (the page under a
# player's faults).
failures_play() { scenario failures.mjs "$1"; }
