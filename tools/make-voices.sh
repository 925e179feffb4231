#!/usr/bin/env bash
# Builds horlo's voice clips from text: res/voice/*.wav, res/voice/clips.rc and
# res/voice/WORDS.md, and the web page's lesson clips in res/voice/lesson/.
#
#   tools/make-voices.sh [--only main|lesson] [VOICE_DIR]
#
# --only remakes one set and leaves the other's files as they are: "main" the
# 76 clips of the program, "lesson" the clips of the web page's practice path.
# VOICE_DIR holds the HTS voice "Mei" (mei_normal.htsvoice); it defaults to
# ../shared/voice beside the repository and is only read, never copied here.
# Needs the Debian packages open-jtalk, open-jtalk-mecab-naist-jdic and sox.
# The same inputs give the same bytes: Open JTalk is deterministic and sox
# runs in repeatable mode (-R), which fixes the dither's random seed.
set -euo pipefail

# ---------------------------------------------------------------------------
# The clips. Words are what Open JTalk reads; phonemes are the readings we
# insist on, in Open JTalk's own labels ("cl" is the small tsu, "N" is ん),
# compared without case because Open JTalk marks devoiced vowels in capitals.
# Rates: 600s 16000 Hz, 700s and 800s 11025 Hz, 814 8000 Hz.
#
# id  file          words                 phonemes
CLIPS='
600 cue-wrong       おしいね！            o sh i i n e
601 cue-right       せいかい！            s e i k a i
602 cue-question    とけいはなんじかな？  t o k e i w a n a N j i k a n a
700 minute-00       ちょうど              ch o o d o
701 minute-01       いっぷん              i cl p u N
702 minute-02       にふん                n i f u N
703 minute-03       さんぷん              s a N p u N
704 minute-04       よんぷん              y o N p u N
705 minute-05       ごふん                g o f u N
706 minute-06       ろっぷん              r o cl p u N
707 minute-07       ななふん              n a n a f u N
708 minute-08       はっぷん              h a cl p u N
709 minute-09       きゅうふん            ky u u f u N
710 minute-10       じゅっぷん            j u cl p u N
711 minute-11       じゅういっぷん        j u u i cl p u N
712 minute-12       じゅうにふん          j u u n i f u N
713 minute-13       じゅうさんぷん        j u u s a N p u N
714 minute-14       じゅうよんぷん        j u u y o N p u N
715 minute-15       じゅうごふん          j u u g o f u N
716 minute-16       じゅうろっぷん        j u u r o cl p u N
717 minute-17       じゅうななふん        j u u n a n a f u N
718 minute-18       じゅうはっぷん        j u u h a cl p u N
719 minute-19       じゅうきゅうふん      j u u ky u u f u N
720 minute-20       にじゅっぷん          n i j u cl p u N
721 minute-21       にじゅういっぷん      n i j u u i cl p u N
722 minute-22       にじゅうにふん        n i j u u n i f u N
723 minute-23       にじゅうさんぷん      n i j u u s a N p u N
724 minute-24       にじゅうよんぷん      n i j u u y o N p u N
725 minute-25       にじゅうごふん        n i j u u g o f u N
726 minute-26       にじゅうろっぷん      n i j u u r o cl p u N
727 minute-27       にじゅうななふん      n i j u u n a n a f u N
728 minute-28       にじゅうはっぷん      n i j u u h a cl p u N
729 minute-29       にじゅうきゅうふん    n i j u u ky u u f u N
730 minute-30       さんじゅっぷん        s a N j u cl p u N
731 minute-31       さんじゅういっぷん    s a N j u u i cl p u N
732 minute-32       さんじゅうにふん      s a N j u u n i f u N
733 minute-33       さんじゅうさんぷん    s a N j u u s a N p u N
734 minute-34       さんじゅうよんぷん    s a N j u u y o N p u N
735 minute-35       さんじゅうごふん      s a N j u u g o f u N
736 minute-36       さんじゅうろっぷん    s a N j u u r o cl p u N
737 minute-37       さんじゅうななふん    s a N j u u n a n a f u N
738 minute-38       さんじゅうはっぷん    s a N j u u h a cl p u N
739 minute-39       さんじゅうきゅうふん  s a N j u u ky u u f u N
740 minute-40       よんじゅっぷん        y o N j u cl p u N
741 minute-41       よんじゅういっぷん    y o N j u u i cl p u N
742 minute-42       よんじゅうにふん      y o N j u u n i f u N
743 minute-43       よんじゅうさんぷん    y o N j u u s a N p u N
744 minute-44       よんじゅうよんぷん    y o N j u u y o N p u N
745 minute-45       よんじゅうごふん      y o N j u u g o f u N
746 minute-46       よんじゅうろっぷん    y o N j u u r o cl p u N
747 minute-47       よんじゅうななふん    y o N j u u n a n a f u N
748 minute-48       よんじゅうはっぷん    y o N j u u h a cl p u N
749 minute-49       よんじゅうきゅうふん  y o N j u u ky u u f u N
750 minute-50       ごじゅっぷん          g o j u cl p u N
751 minute-51       ごじゅういっぷん      g o j u u i cl p u N
752 minute-52       ごじゅうにふん        g o j u u n i f u N
753 minute-53       ごじゅうさんぷん      g o j u u s a N p u N
754 minute-54       ごじゅうよんぷん      g o j u u y o N p u N
755 minute-55       ごじゅうごふん        g o j u u g o f u N
756 minute-56       ごじゅうろっぷん      g o j u u r o cl p u N
757 minute-57       ごじゅうななふん      g o j u u n a n a f u N
758 minute-58       ごじゅうはっぷん      g o j u u h a cl p u N
759 minute-59       ごじゅうきゅうふん    g o j u u ky u u f u N
801 hour-01         いちじ                i ch i j i
802 hour-02         にじ                  n i j i
803 hour-03         さんじ                s a N j i
804 hour-04         よじ                  y o j i
805 hour-05         ごじ                  g o j i
806 hour-06         ろくじ                r o k u j i
807 hour-07         しちじ                sh i ch i j i
808 hour-08         はちじ                h a ch i j i
809 hour-09         くじ                  k u j i
810 hour-10         じゅうじ              j u u j i
811 hour-11         じゅういちじ          j u u i ch i j i
812 hour-12         じゅうにじ            j u u n i j i
814 startup         -                     -
'

# The lesson clips, for the web page only: they have no id and are not in
# clips.rc. Fields split by "|": the file; the words as the child sees them;
# what Open JTalk reads; the phonemes ("pau" a pause). Open JTalk pauses at
# every space, so the text it reads has a pause only where one helps.
# Text before a "/" is said first and cut off at the last pause, so that the
# rest is spoken as the end of that sentence: はん as it follows an hour.
LESSON='
han                | はん                                              | さんじ、/はん                                  | h a N
hint-swapped       | みじかい はりは 「じ」、ながい はりは 「ふん」 だよ | みじかいはりは「じ」、ながいはりは、ふんだよ   | m i j i k a i h a r i w a pau j i pau n a g a i h a r i w a pau f u N d a y o
hint-next-hour     | みじかい はりは まだ つぎの すうじに ついていないよ | みじかいはりは、まだつぎのすうじについていないよ | m i j i k a i h a r i w a pau m a d a ts u g i n o s u u j i n i ts u i t e i n a i y o
hint-hour-before   | みじかい はりが とおりすぎた すうじを よむよ       | みじかいはりが、とおりすぎたすうじをよむよ       | m i j i k a i h a r i g a pau t o o r i s u g i t a s u u j i o y o m u y o
hint-numeral       | ながい はりは 5ずつ かぞえるよ                     | ながいはりは、ごずつかぞえるよ                 | n a g a i h a r i w a pau g o z u ts u k a z o e r u y o
hint-five-off      | ながい はりの さきを よく みてね                   | ながいはりの、さきをよくみてね                 | n a g a i h a r i n o pau s a k i o y o k u m i t e n e
hint-anticlockwise | はりは みぎまわりに すすむよ                       | はりは、みぎまわりにすすむよ                   | h a r i w a pau m i g i m a w a r i n i s u s u m u y o
hint-other         | みじかい はりから よんでみよう                     | みじかいはりから、よんでみよう                 | m i j i k a i h a r i k a r a pau y o N d e m i y o o
cue-set            | とけいを あわせてね                               | とけいをあわせてね                             | t o k e i o a w a s e t e n e
cue-answer         | こたえは                                          | こたえは                                       | k o t a e w a
cue-stage-clear    | よく できました！ つぎの ステージに すすめるよ     | よくできました！つぎのステージにすすめるよ     | y o k u d e k i m a sh i t a pau ts u g i n o s u t e e j i n i s u s u m e r u y o
cue-lesson         | れんしゅう しよう                                  | れんしゅうしよう                               | r e N sh u u sh i y o o
'

# ---------------------------------------------------------------------------
# Voice settings. Mei "normal" with the pitch raised two semitones. Measured
# on a sample of these words, Mei "happy" speaks higher (median F0 410 Hz
# against 356 Hz) but its vowels are noisier (median aperiodicity 0.056
# against 0.041), with 2.7 dB more breath noise above 2 kHz and 1 dB more
# peak-to-RMS, which the 8-bit clips only make worse; "normal" two semitones
# up reaches 400 Hz and stays clean.
# Open JTalk's -r mostly stretches the pauses, hardly the words, so the
# speaking rate is slowed evenly by lengthening the frame period instead:
# 320 points at 48 kHz (6.7 ms instead of 5 ms) makes every sound a third
# longer with the pitch unchanged, about six or seven morae a second.
# The voicing threshold is lowered from 0.5 to 0.3: at 0.5 a frame or two in
# the middle of some long vowels turns unvoiced and the pitch jumps across
# the gap (じゅうななふん, for one); at 0.3 the vowels stay whole, and the
# voiceless sounds (s, sh, f, ch, the devoiced i of しちじ) stay voiceless.
VOICE_FILE=mei_normal.htsvoice
HALFTONES=2
FRAME_PERIOD=320
VOICING=0.3
SPEED=1.0
DICT=/var/lib/mecab/dic/open-jtalk/naist-jdic

PEAK_DB=-2   # peak level of every spoken clip and cue
GATE_DB=-50  # below this (after normalising) counts as silence when trimming
LEAD_S=0.010 # kept before the first sound, faded in
TAIL_S=0.025 # kept after the last sound, faded out
# A pause inside a sentence is cut to this, keeping its two ends. Open
# JTalk's pauses last half a second with the slower frames, a gap of 0.6 s
# once the sounds either side fade, which breaks a hint into separate words;
# cut to 0.2 s the gap is about a third of a second.
PAUSE_S=0.20

# ---------------------------------------------------------------------------
die() {
  echo "make-voices: $*" >&2
  exit 1
}

need() { command -v "$1" >/dev/null 2>&1 || die "$1 not found (install the Debian package $2)"; }
need open_jtalk open-jtalk
need sox sox
need soxi sox
[ -f "$DICT/sys.dic" ] || die "no dictionary in $DICT (install the Debian package open-jtalk-mecab-naist-jdic)"

ONLY=
if [ "${1:-}" = --only ]; then
  case ${2:-} in
    main | lesson) ONLY=$2 ;;
    *) die "--only takes main or lesson" ;;
  esac
  shift 2
fi
making() { [ -z "$ONLY" ] || [ "$ONLY" = "$1" ]; }

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VOICE_DIR=${1:-$ROOT/../shared/voice}
VOICE=$VOICE_DIR/$VOICE_FILE
[ -r "$VOICE" ] || die "cannot read the voice $VOICE"
OUT=$ROOT/res/voice

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$TMP/out/lesson"

export LC_ALL=C.UTF-8
SOX=(sox -R -V2)            # repeatable; warnings shown
F32=(-e floating-point -b 32) # intermediate files keep full precision

samples() { soxi -s "$1"; }

# The labels of a trace file: start and end (in units of 100 ns) and phoneme.
trace_labels() {
  awk '/^\[Output label\]/ { on = 1; next } /^\[/ { on = 0 }
       on && NF == 3 { s = $3; sub(/^[^-]*-/, "", s); sub(/\+.*/, "", s); print $1, $2, s }' "$1"
}

# Phonemes of a trace file, without the silences at either end, lower case;
# with $2 = 1 only those after the last pause.
trace_phonemes() {
  trace_labels "$1" | awk -v tail="${2:-0}" '{ p[n++] = $3 }
       END { from = 1; if (tail) for (i = 1; i < n - 1; i++) if (p[i] == "pau") from = i + 1
             for (i = from; i < n - 1; i++) printf "%s%s", (i > from ? " " : ""), tolower(p[i]) }'
}

# The sox trim positions (in samples at 48 kHz) that keep what follows the last
# pause when $2 = 1, and cut every pause longer than PAUSE_S to that length;
# nothing when all is kept. Of a pause the clip starts after, 0.1 s is kept for
# the trimming to find the onset in.
cuts() {
  trace_labels "$1" | awk -v tail="$2" -v keep="$PAUSE_S" '
    function at(t) { return int(t * 48000 / 1e7 + 0.5) }
    { b[n] = $1; e[n] = $2; p[n++] = $3 }
    END {
      from = 0
      if (tail) for (i = 1; i < n - 1; i++) if (p[i] == "pau") { from = i + 1; start = at(e[i]) - 4800; if (start < at(b[i])) start = at(b[i]) }
      out = start > 0 ? "=" start "s" : ""
      for (i = from; i < n - 1; i++)
        if (p[i] == "pau" && at(e[i]) - at(b[i]) > keep * 48000) {
          half = int(keep * 48000 / 2)
          if (out == "") out = "0"
          out = out " =" (at(b[i]) + half) "s =" (at(e[i]) - half) "s"
        }
      print out
    }'
}

# Synthesises $1 (words, with a lead-in before a "/" that is cut off) as $3
# (48 kHz float, trimmed, peak at PEAK_DB) and checks the reading against $2
# (phonemes).
speak() {
  local words=$1 want=$2 out=$3 got n onset offset start end tail=0 cut
  case $words in */*) tail=1 ;; esac
  printf '%s\n' "${words/\//}" >"$TMP/text"
  open_jtalk -x "$DICT" -m "$VOICE" -s 48000 -p "$FRAME_PERIOD" -r "$SPEED" -fm "$HALFTONES" -u "$VOICING" -g -6 \
    -ow "$TMP/raw.wav" -ot "$TMP/trace" "$TMP/text" || die "open_jtalk failed on $words"
  got=$(trace_phonemes "$TMP/trace" "$tail")
  want=$(echo "$want" | tr '[:upper:]' '[:lower:]')
  [ "$got" = "$want" ] || die "$words is read as '$got', not '$want'"
  cut=$(cuts "$TMP/trace" "$tail")
  if [ -n "$cut" ]; then
    # shellcheck disable=SC2086 # the positions are separate words
    "${SOX[@]}" "$TMP/raw.wav" "${F32[@]}" "$TMP/cut.wav" trim $cut
    mv "$TMP/cut.wav" "$TMP/raw.wav"
  fi

  "${SOX[@]}" "$TMP/raw.wav" "${F32[@]}" "$TMP/norm.wav" gain -n "$PEAK_DB"
  "${SOX[@]}" "$TMP/norm.wav" "${F32[@]}" "$TMP/lead.wav" silence 1 0.002 "${GATE_DB}d"
  "${SOX[@]}" "$TMP/norm.wav" "${F32[@]}" "$TMP/tail.wav" reverse silence 1 0.002 "${GATE_DB}d"
  n=$(samples "$TMP/norm.wav")
  onset=$((n - $(samples "$TMP/lead.wav")))
  offset=$(samples "$TMP/tail.wav")
  [ "$offset" -gt "$onset" ] || die "$words came out silent"
  start=$(awk -v o="$onset" -v s="$LEAD_S" 'BEGIN { x = o - int(s * 48000); print (x < 0 ? 0 : x) }')
  end=$(awk -v o="$offset" -v s="$TAIL_S" -v n="$n" 'BEGIN { x = o + int(s * 48000); print (x > n ? n : x) }')
  "${SOX[@]}" "$TMP/norm.wav" "${F32[@]}" "$out" trim "${start}s" "=${end}s" \
    fade h "$(awk -v a="$start" -v o="$onset" 'BEGIN { print (o - a) / 48000 }')" \
    -0 "$(awk -v e="$end" -v o="$offset" 'BEGIN { print (e - o) / 48000 }')"
}

# A bell-like note: $1 Hz lasting $2 seconds with an attack of $3 seconds,
# plus its octave at $4 of its level, dying away exponentially; it starts $5
# seconds in. Written to $6.
note() {
  local decay
  decay=$(awk -v d="$2" -v a="$3" 'BEGIN { print d - a }')
  "${SOX[@]}" -r 48000 -n "${F32[@]}" -c 1 "$TMP/f.wav" synth "$2" sine "$1" fade h "$3" fade l 0 -0 "$decay"
  "${SOX[@]}" -r 48000 -n "${F32[@]}" -c 1 "$TMP/o.wav" synth "$2" sine "$(awk -v f="$1" 'BEGIN { print 2 * f }')" fade h "$3" fade l 0 -0 "$decay"
  "${SOX[@]}" -m -v 0.5 "$TMP/f.wav" -v "$(awk -v k="$4" 'BEGIN { print k / 2 }')" "$TMP/o.wav" "${F32[@]}" "$6" pad "$5"
}

# Mixes the chime notes $TMP/note*.wav at $1 dB below the voice $2, the voice
# starting $3 seconds in, into $4 (48 kHz float).
cue() {
  local level=$1 voice=$2 at=$3 out=$4 list=() f
  for f in "$TMP"/note*.wav; do list+=(-v 0.3 "$f"); done
  "${SOX[@]}" -m "${list[@]}" "${F32[@]}" "$TMP/chime.wav" gain -n "$((PEAK_DB - level))"
  "${SOX[@]}" "$voice" "${F32[@]}" "$TMP/v.wav" pad "$at"
  "${SOX[@]}" -m -v 0.5 "$TMP/chime.wav" -v 0.5 "$TMP/v.wav" "${F32[@]}" "$out"
  rm -f "$TMP"/note*.wav
}

# Converts $1 to the final clip $2: resampled to $3 Hz, peak at PEAK_DB,
# dithered to 8-bit unsigned PCM.
finish() {
  "${SOX[@]}" "$1" -r "$3" -c 1 -b 8 -e unsigned-integer "$2" rate -v gain -n "$PEAK_DB" dither
}

rate_of() {
  case $1 in
    814) echo 8000 ;;
    6??) echo 16000 ;;
    7?? | 8??) echo 11025 ;;
    han) echo 11025 ;; # as the hour it follows
    hint-* | cue-*) echo 16000 ;;
    *) die "no rate for clip $1" ;;
  esac
}

# The lesson list as lines of file, words shown, words read and phonemes split
# by tabs, the padding around each field dropped.
lesson_lines() {
  awk -F'|' 'NF { for (i = 1; i <= NF; i++) gsub(/^ +| +$/, "", $i); print $1 "\t" $2 "\t" $3 "\t" $4 }' <<<"$LESSON"
}

# Checks the clip $1 (named $2 in messages) at rate $3, $4 s long at most:
# a plain 8-bit unsigned mono PCM WAVE, audible, not clipped.
check_clip() {
  local f=$1 file=$2 rate=$3 longest=$4 n stats pk rms min max
  [ "$(soxi -t "$f")" = wav ] || die "$file: not a WAVE file"
  [ "$(od -An -tu2 -j20 -N2 "$f" | tr -d ' ')" = 1 ] || die "$file: format tag is not PCM"
  [ "$(soxi -r "$f")" = "$rate" ] || die "$file: rate $(soxi -r "$f"), want $rate"
  [ "$(soxi -c "$f")" = 1 ] || die "$file: not mono"
  [ "$(soxi -b "$f")" = 8 ] || die "$file: not 8-bit"
  [ "$(soxi -e "$f")" = "Unsigned Integer PCM" ] || die "$file: not unsigned PCM"
  n=$(samples "$f")
  stats=$(sox "$f" -n stats 2>&1)
  pk=$(awk '/^Pk lev dB/ { print $4 }' <<<"$stats")
  rms=$(awk '/^RMS lev dB/ { print $4 }' <<<"$stats")
  read -r min max < <(od -An -v -tu1 -j44 -N"$n" "$f" | tr -s ' ' '\n' |
    awk 'NF { if (min == "" || $1 < min) min = $1; if ($1 > max) max = $1 } END { print min, max }')
  if [ "$min" -eq 0 ] || [ "$max" -eq 255 ]; then die "$file: samples reach full scale ($min..$max)"; fi
  if [ "$file" = startup ]; then
    [ "$n" = 124 ] || die "$file: $n samples, want 124"
    if [ "$min" -lt 124 ] || [ "$max" -gt 132 ]; then die "$file: not near silence ($min..$max)"; fi
  else
    awk -v n="$n" -v r="$rate" -v l="$longest" 'BEGIN { exit !(n / r >= 0.25 && n / r <= l) }' || die "$file: $(awk -v n="$n" -v r="$rate" 'BEGIN { print n / r }') s long"
    awk -v p="$pk" -v r="$rms" 'BEGIN { exit !(p < -1 && p > -4 && r > -30) }' || die "$file: peak $pk dB, rms $rms dB"
  fi
}

# ---------------------------------------------------------------------------
# The program's clips.
if making main; then
  while read -r id file words phon; do
    [ -n "$id" ] || continue
    dest=$TMP/out/$file.wav
    rate=$(rate_of "$id")
    case $id in
      814) # a short breath of near-silence: faint dither around the midpoint
        "${SOX[@]}" -r 8000 -n -c 1 -b 8 -e unsigned-integer "$dest" synth 124s sine 0 vol 0 dither
        ;;
      600) # two soft low notes falling a third, then the kind word
        note 659.26 0.55 0.025 0.08 0.00 "$TMP/note1.wav"
        note 523.25 0.70 0.025 0.08 0.20 "$TMP/note2.wav"
        speak "$words" "$phon" "$TMP/voice.wav"
        cue 9 "$TMP/voice.wav" 0.42 "$TMP/mix.wav"
        finish "$TMP/mix.wav" "$dest" "$rate"
        ;;
      601) # three bright notes rising C-E-G, the cheer over the last one
        note 1046.50 0.40 0.006 0.25 0.00 "$TMP/note1.wav"
        note 1318.51 0.40 0.006 0.25 0.09 "$TMP/note2.wav"
        note 1567.98 0.60 0.006 0.25 0.18 "$TMP/note3.wav"
        speak "$words" "$phon" "$TMP/voice.wav"
        cue 7 "$TMP/voice.wav" 0.36 "$TMP/mix.wav"
        finish "$TMP/mix.wav" "$dest" "$rate"
        ;;
      *)
        speak "$words" "$phon" "$TMP/voice.wav"
        finish "$TMP/voice.wav" "$dest" "$rate"
        ;;
    esac
  done <<<"$CLIPS"

  count=0
  while read -r id file words phon; do
    [ -n "$id" ] || continue
    check_clip "$TMP/out/$file.wav" "$file" "$(rate_of "$id")" 2.0
    count=$((count + 1))
  done <<<"$CLIPS"
  [ "$count" = 76 ] || die "made $count clips, want 76"

  # The resource list (included from res/horlo.rc, paths relative to res/).
  {
    echo "// Voice clips, written by tools/make-voices.sh: edit that, not this."
    echo "LANGUAGE 0x11, 0x01"
    while read -r id file words phon; do
      [ -n "$id" ] || continue
      echo "$id WAVE \"voice/$file.wav\""
    done <<<"$CLIPS"
  } >"$TMP/out/clips.rc"
fi

# ---------------------------------------------------------------------------
# The lesson clips. A hint is a whole sentence, so up to 6 s.
if making lesson; then
  count=0
  while IFS=$'\t' read -r file shown words phon; do
    dest=$TMP/out/lesson/$file.wav
    rate=$(rate_of "$file")
    case $file in
      cue-stage-clear) # the right-answer chime climbing on to the octave, then the praise
        note 1046.50 0.40 0.006 0.25 0.00 "$TMP/note1.wav"
        note 1318.51 0.40 0.006 0.25 0.09 "$TMP/note2.wav"
        note 1567.98 0.40 0.006 0.25 0.18 "$TMP/note3.wav"
        note 2093.00 0.70 0.006 0.25 0.27 "$TMP/note4.wav"
        speak "$words" "$phon" "$TMP/voice.wav"
        cue 7 "$TMP/voice.wav" 0.50 "$TMP/mix.wav"
        finish "$TMP/mix.wav" "$dest" "$rate"
        ;;
      *)
        speak "$words" "$phon" "$TMP/voice.wav"
        finish "$TMP/voice.wav" "$dest" "$rate"
        ;;
    esac
    check_clip "$dest" "lesson/$file" "$rate" 6.0
    count=$((count + 1))
  done < <(lesson_lines)
  [ "$count" = 12 ] || die "made $count lesson clips, want 12"
fi

if making main; then cp "$TMP"/out/*.wav "$TMP/out/clips.rc" "$OUT"/; fi
if making lesson; then
  mkdir -p "$OUT/lesson"
  cp "$TMP"/out/lesson/*.wav "$OUT"/lesson/
fi

# ---------------------------------------------------------------------------
# The word list, from the clips now in res/voice, whichever were remade.
length_of() { awk -v n="$(samples "$1")" -v r="$(soxi -r "$1")" 'BEGIN { printf "%.3f", n / r }'; }
{
  cat <<EOF
# Voice clips

Written by \`tools/make-voices.sh\` from the words below with Open JTalk (voice
\`$VOICE_FILE\`, pitch +$HALFTONES semitones, frame period $FRAME_PERIOD at 48 kHz, voicing
threshold $VOICING), then trimmed, normalised to $PEAK_DB dBFS and dithered to 8-bit
unsigned PCM. The right-answer cue adds a rising three-note chime, the
wrong-answer cue two soft falling notes.

EOF
  echo "| id | file | words | length (s) |"
  echo "|---:|---|---|---:|"
  while read -r id file words phon; do
    [ -n "$id" ] || continue
    [ "$id" = 814 ] && words="(near-silence, 124 samples)"
    printf '| %s | %s.wav | %s | %s |\n' "$id" "$file" "$words" "$(length_of "$OUT/$file.wav")"
  done <<<"$CLIPS"
  cat <<EOF

## Lesson clips (web page only)

In \`lesson/\`, for the web page's practice path; they are not in \`clips.rc\`,
so the program does not carry them. \`tools/make-voices.sh --only lesson\`
remakes just these. Made the same way, with the pauses inside a sentence cut
to $PAUSE_S s. "Read as" is the text Open JTalk was given: without the spaces,
which it would read as pauses, and with a comma where a pause helps. はん is
said as the end of さんじ、はん and cut after the pause, so that it follows
an hour clip as the rest of the sentence, starting at the pitch the hour ends
on; it is at the hours' rate. The stage-clear cue opens with the
right-answer chime climbing on to the octave.

| file | words | read as | rate (Hz) | length (s) | peak (dBFS) | bytes |
|---|---|---|---:|---:|---:|---:|
EOF
  total=0
  while IFS=$'\t' read -r file shown words phon; do
    f=$OUT/lesson/$file.wav
    bytes=$(stat -c %s "$f")
    total=$((total + bytes))
    printf '| %s.wav | %s | %s | %s | %s | %s | %s |\n' "$file" "$shown" "$words" "$(soxi -r "$f")" "$(length_of "$f")" \
      "$(sox "$f" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')" "$bytes"
  done < <(lesson_lines)
  echo
  echo "Together $total bytes ($((total / 1024)) KiB) as WAVE."
  echo
  echo "voice: HTS voice \"Mei\", Nagoya Institute of Technology, CC BY 3.0."
} >"$TMP/WORDS.md"
cp "$TMP/WORDS.md" "$OUT/WORDS.md"
