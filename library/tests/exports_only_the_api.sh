#!/bin/sh
# The shared library exports the functions its header declares, and nothing else, under the
# version node SUDOKU_1.0, with the SONAME of the API's major version.
#   exports_only_the_api.sh LIBRARY HEADER
set -eu
library=$1
header=$2
declared=$(sed -n 's/^SUDOKU_API [^(]*[ *]\(sudoku_[a-z_]*\)(.*/\1/p' "$header" | sort)
exported=$(nm -D --defined-only "$library" | awk '$2 != "A" { print $3 }' | sort)
if [ -z "$declared" ] || [ "$declared" != "$(echo "$exported" | sed 's/@@SUDOKU_1\.0$//')" ]; then
  echo "declared:"; echo "$declared"; echo "exported:"; echo "$exported"
  exit 1
fi
if echo "$exported" | grep -v '@@SUDOKU_1\.0$'; then
  echo "exported outside the version node SUDOKU_1.0"
  exit 1
fi
soname=$(objdump -p "$library" | awk '$1 == "SONAME" { print $2 }')
[ "$soname" = "libsudoku.so.1" ] || { echo "SONAME $soname"; exit 1; }
echo "$(echo "$declared" | wc -l) functions exported, SONAME $soname"
