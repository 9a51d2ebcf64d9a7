#!/bin/sh
# `cpack -G DEB` makes the three packages, each with its files and its dependencies: the shared
# library's found by dpkg-shlibdeps, the development files' on the library of the same version
# and on CaDiCaL. Skipped (status 77) without dpkg-deb and dpkg-shlibdeps.
#   packages_hold_their_files.sh TREE WORK_DIR
set -eu
tree=$1
work=$2
for tool in dpkg-deb dpkg-shlibdeps; do
  command -v $tool >/dev/null 2>&1 || { echo "skipped: no $tool (apt-get install dpkg-dev)"; exit 77; }
done
rm -rf "$work"
mkdir -p "$work"
(cd "$work" && cpack -G DEB --config "$tree/CPackConfig.cmake" >cpack.log 2>&1) ||
  { cat "$work/cpack.log"; exit 1; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$tree/CPackConfig.cmake")
arch=$(dpkg --print-architecture)
failed=0
holds() {  # holds PACKAGE FIELD-OR-FILE...: the package has each file, or the field's words
  deb=$work/$1_${version}_$arch.deb
  shift
  [ -f "$deb" ] || { echo "no $deb"; failed=1; return; }
  files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
  for want in "$@"; do
    case $want in
    Depends:*) dpkg-deb -f "$deb" Depends | grep -qF "${want#Depends:}" ||
      { echo "$deb: Depends lacks ${want#Depends:}: $(dpkg-deb -f "$deb" Depends)"; failed=1; } ;;
    *) echo "$files" | grep -qx "./usr/$want" || { echo "$deb: no /usr/$want"; failed=1; } ;;
    esac
  done
}
holds libsudoku1 lib/libsudoku.so.1 "lib/libsudoku.so.$version" Depends:libc6 Depends:libstdc++6
holds libsudoku-dev include/sudoku/sudoku.h lib/libsudoku.a lib/libsudoku.so \
  lib/pkgconfig/sudoku.pc lib/cmake/sudoku/sudokuConfig.cmake \
  lib/cmake/sudoku/sudokuConfigVersion.cmake "Depends:libsudoku1 (= $version)" \
  Depends:libcadical-dev
holds sudoku-tools bin/sudoku bin/sudoku-batch bin/sudoku-generate share/man/man1/sudoku.1 \
  share/man/man1/sudoku-batch.1 share/man/man1/sudoku-generate.1 share/doc/sudoku/README.md
[ "$(find "$work" -maxdepth 1 -name '*.deb' | wc -l)" -eq 3 ] || { echo "not three packages"; failed=1; }
[ $failed -eq 0 ] && rm -rf "$work"
exit $failed
