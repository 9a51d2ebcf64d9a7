#!/bin/sh
# The consumer example, built against the installed tree with CMake's find_package (linked with
# the shared library and with the static one) and with pkg-config, answers as the installed
# programs do: every mode on the fixtures (the hints from pencil marks too), and the puzzles made
# with their ratings.
#   consumer_answers.sh PREFIX SOURCE_DIR WORK_DIR
set -eu
prefix=$1
source=$2
work=$3
rm -rf "$work"
mkdir -p "$work"

for linked in shared static; do
  option=OFF
  [ $linked = shared ] || option=ON
  cmake -S "$source/examples/library" -B "$work/cmake-$linked" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCONSUMER_STATIC=$option >"$work/log" 2>&1 &&
    cmake --build "$work/cmake-$linked" >>"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
done
libdir=$(dirname "$(find "$prefix" -name sudoku.pc)")
flags=$(PKG_CONFIG_PATH=$libdir pkg-config --cflags --libs sudoku)
# shellcheck disable=SC2086  # the flags are words
cc -std=c99 -Wall -Wextra -Wpedantic -Werror -o "$work/pkg-config-consumer" \
  "$source/examples/library/consumer.c" $flags -Wl,-rpath,"${libdir%/pkgconfig}"

failed=0
same() {  # same NAME COMMAND... : the consumers' output equals the program's, given last
  expected=$1
  shift
  for consumer in "$work/cmake-shared/consumer" "$work/cmake-static/consumer" \
    "$work/pkg-config-consumer"; do
    "$consumer" "$@" <"$work/input" >"$work/got" 2>&1 || true
    if ! cmp -s "$work/got" "$expected"; then
      echo "differs: $consumer $*"
      diff "$expected" "$work/got" | head -n 5
      failed=1
    fi
  done
}
# The pencil marks of the first puzzles: their own, then the same with a few candidates taken
# out, as a player's might be (some leave no solution).
pencil_marks() {
  awk -v numbers=123456789ABCDEFG '
    /^#/ || NF == 0 { next }
    ++puzzles > 10 { exit }
    {
      size = int(sqrt(length($1)) + 0.5)
      own = ""
      taken = ""
      for (cell = 1; cell <= size * size; ++cell) {
        given = index(numbers, toupper(substr($1, cell, 1)))
        for (number = 1; number <= size; ++number) {
          mark = given == 0 || given == number ? substr(numbers, number, 1) : "."
          own = own mark
          taken = taken (given == 0 && (cell * 31 + number * 7 + puzzles) % 29 == 0 ? "0" : mark)
        }
      }
      print own
      print taken
    }' "$1"
}
batch=$prefix/bin/sudoku-batch
puzzles=$source/bench/puzzles
for fixture in "$source/examples/collection.lines" "$puzzles/9x9-serg-benchmark-multisolution.txt" \
  "$puzzles/9x9-forum-hardest-1905-11plus.txt" "$puzzles/9x9-magictour-top1465.txt" \
  "$puzzles/6x6-x2y3-unique.txt:2x3" "$puzzles/6x6-x3y2-unique.txt:3x2" \
  "$puzzles/12x12-x4y3-unique.txt:4x3" "$puzzles/12x12-x3y4-unique.txt:3x4" \
  "$puzzles/16x16-goomii-3000.txt"; do
  file=${fixture%:*}
  block=
  [ "$file" = "$fixture" ] || block=${fixture##*:}
  lines=40
  # The hardest puzzles take seconds each on the scale, where nested chains rate them.
  case $file in *forum-hardest*) lines=2 ;; esac
  head -n $lines "$file" >"$work/input"
  for mode in solve check rate rate-se explain; do
    case $mode in
    solve) option= ;;  # solving is sudoku-batch's default
    rate-se) option=--rate=se ;;
    *) option=--$mode ;;
    esac
    "$batch" $option ${block:+--block $block} "$work/input" >"$work/expected"
    same "$work/expected" $mode $block
  done
  "$batch" --count --limit 5 ${block:+--block $block} "$work/input" >"$work/expected"
  same "$work/expected" count 5 $block
  # Pencil marks that sudoku-batch cannot answer make it end with status 1.
  pencil_marks "$work/input" >>"$work/input"
  "$batch" --hint ${block:+--block $block} "$work/input" >"$work/expected" 2>/dev/null ||
    [ $? -eq 1 ]
  same "$work/expected" hint $block
done

: >"$work/input"
generate=$prefix/bin/sudoku-generate
"$generate" --seed 7 --with-rating 6 >"$work/expected"
same "$work/expected" generate 7 6
"$generate" --seed 11 --with-rating --size 6 --block 2x3 4 >"$work/expected"
same "$work/expected" generate 11 4 6 2x3
"$generate" --seed 3 --with-rating --size 12 2 >"$work/expected"
same "$work/expected" generate 3 2 12 4x3
exit $failed
