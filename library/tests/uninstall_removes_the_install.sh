#!/bin/sh
# `cmake --build TREE --target uninstall` removes every file the install put in place and the
# folders it made, and keeps what was there before: a fresh prefix is gone, and a prefix that
# held a folder with a file of its own keeps exactly that.
#   uninstall_removes_the_install.sh TREE WORK_DIR
set -eu
tree=$1
work=$2
rm -rf "$work"
mkdir -p "$work/kept/bin"
echo mine >"$work/kept/bin/mine"

cmake --install "$tree" --prefix "$work/fresh" >/dev/null
[ -x "$work/fresh/bin/sudoku-batch" ] && [ -f "$work/fresh/include/sudoku/sudoku.h" ]
cmake --build "$tree" --target uninstall >/dev/null
[ ! -e "$work/fresh" ] || { echo "left behind:"; find "$work/fresh"; exit 1; }

cmake --install "$tree" --prefix "$work/kept" >/dev/null
cmake --build "$tree" --target uninstall >/dev/null
left=$(cd "$work/kept" && find . | sort | tr '\n' ' ')
[ "$left" = ". ./bin ./bin/mine " ] || { echo "left: $left"; exit 1; }
# Uninstalled once, there is nothing more to remove, and it says so.
if cmake --build "$tree" --target uninstall >"$work/again" 2>&1; then
  echo "a second uninstall succeeded"
  exit 1
fi
grep -q "Nothing to uninstall" "$work/again"
rm -rf "$work"
