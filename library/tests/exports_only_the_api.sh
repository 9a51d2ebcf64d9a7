#!/bin/sh
# The shared library exports the functions its header declares, and nothing else, each under
# the version node that added it: those of 1.0 stay under SUDOKU_1.0, where programs linked
# with version 1.0 look for them, and the SONAME is that of the API's major version.
#   exports_only_the_api.sh LIBRARY HEADER
set -eu
library=$1
header=$2
expected=$(sort <<'LIST'
sudoku_check@@SUDOKU_1.0
sudoku_count@@SUDOKU_1.0
sudoku_error_message@@SUDOKU_1.0
sudoku_generate@@SUDOKU_1.0
sudoku_line_size@@SUDOKU_1.0
sudoku_rate@@SUDOKU_1.0
sudoku_read_line@@SUDOKU_1.0
sudoku_shape_create@@SUDOKU_1.0
sudoku_shape_free@@SUDOKU_1.0
sudoku_shape_get@@SUDOKU_1.0
sudoku_solve@@SUDOKU_1.0
sudoku_status_text@@SUDOKU_1.0
sudoku_technique_word@@SUDOKU_1.0
sudoku_version@@SUDOKU_1.0
sudoku_version_number@@SUDOKU_1.0
sudoku_write_line@@SUDOKU_1.0
sudoku_explain@@SUDOKU_1.1
sudoku_explanation_count@@SUDOKU_1.1
sudoku_explanation_free@@SUDOKU_1.1
sudoku_explanation_step@@SUDOKU_1.1
sudoku_hint@@SUDOKU_1.1
sudoku_rate_scale@@SUDOKU_1.1
sudoku_technique_code@@SUDOKU_1.1
LIST
)
declared=$(sed -n 's/^SUDOKU_API [^(]*[ *]\(sudoku_[a-z_]*\)(.*/\1/p' "$header" | sort)
exported=$(nm -D --defined-only "$library" | awk '$2 != "A" { print $3 }' | sort)
if [ "$declared" != "$(echo "$expected" | sed 's/@@.*//' | sort)" ]; then
  echo "declared:"; echo "$declared"; echo "expected:"; echo "$expected"
  exit 1
fi
if [ "$exported" != "$expected" ]; then
  echo "exported:"; echo "$exported"; echo "expected:"; echo "$expected"
  exit 1
fi
soname=$(objdump -p "$library" | awk '$1 == "SONAME" { print $2 }')
[ "$soname" = "libsudoku.so.1" ] || { echo "SONAME $soname"; exit 1; }
echo "$(echo "$exported" | wc -l) functions exported, SONAME $soname"
