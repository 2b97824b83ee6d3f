# shellcheck shell=bash disable=SC2034
# Shared by the sound tests of the real program: OpenAL Soft's wave driver
# writes what the game mixes to a file, in real time from the moment the
# device opens. Source after ../x11/lib.sh and ../robustness/window_checks.sh.
#
#   sound_env      environment for the game: the wave driver writing $WAV
#   wav_frames     frames written to $WAV so far (two channels of float)
#   wav_stat EFFECT...  max and RMS amplitude of $WAV after sox effects
#   wav_stat_so_far EFFECT...  the same while the file is still being written
#   game_escape    Escape, then waits for the end; sets STATUS
#   stderr_lines   lines the game wrote to stderr

WAV=$WORK/game.wav
printf '[general]\ndrivers = wave\n[wave]\nfile = %s\n' "$WAV" >"$WORK/wave.conf"
sound_env=("ALSOFT_CONF=$WORK/wave.conf" "ALSOFT_DRIVERS=wave")
# Mixer frames per second; the wave driver's default.
wav_rate=44100

wav_frames() {
  local size data
  size=$(stat -c %s "$WAV" 2>/dev/null) || { echo 0; return; }
  data=$(grep -boa data "$WAV" | head -n1 | cut -d: -f1)
  [ -n "$data" ] || { echo 0; return; }
  echo $(((size - data - 8) / 8))
}

# Waits until $1 more seconds of sound have been written after frame $2.
wav_wait_past() {
  local want=$(($2 + $1 * wav_rate))
  wait_for test_frames_past "$want" || fail "the wave file stopped at $(wav_frames) frames, not $want"
}
test_frames_past() { [ "$(wav_frames)" -ge "$1" ]; }

amplitudes() {
  awk -F: '/Maximum amplitude/ { max = $2 } /Minimum amplitude/ { min = -$2 }
    /RMS +amplitude/ { rms = $2 } END { peak = (max > min ? max : min); printf "%.6f %.6f\n", (peak > 0 ? peak : 0), rms }'
}

wav_stat() {
  sox -V1 "$WAV" -n "$@" stat 2>&1 | amplitudes
}

# An open file's header does not give its length yet: the samples are read raw.
wav_stat_so_far() {
  local data
  data=$(grep -boa data "$WAV" | head -n1 | cut -d: -f1)
  tail -c +$((data + 9)) "$WAV" | sox -V1 -t raw -e floating-point -b 32 -c 2 -r "$wav_rate" - -n "$@" stat 2>&1 | amplitudes
}

game_escape() {
  game_keys Escape 2>/dev/null || true
  game_end 30
}

stderr_lines() {
  grep -cv 'XGetInputFocus' "$WORK/game.out" || true
}

above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
