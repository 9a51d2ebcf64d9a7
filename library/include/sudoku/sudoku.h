/* The sudoku library: read, write, solve, count, check, rate and make Sudoku puzzles of 6 x 6,
 * 9 x 9, 12 x 12 and 16 x 16 cells, with the answers of the programs sudoku-batch and
 * sudoku-generate. C99, usable from C++ and through any foreign function interface.
 *
 * Every function returns a status: SUDOKU_OK, or an error code whose explanation
 * sudoku_error_message() gives. The answers come through pointers the caller passes. Every
 * function checks its arguments, keeps no state but the calling thread's last message, writes
 * nothing to standard output or error and never ends the program: any number of threads may
 * call any of them at once, sharing shapes.
 *
 * A grid is an array of size * size ints in row-major order (cell r * size + c for row r,
 * column c, both from 0): 0 for an empty cell, 1 .. size for a number.
 */
#ifndef SUDOKU_SUDOKU_H
#define SUDOKU_SUDOKU_H

#include <stddef.h>
#include <stdint.h>

#if defined(SUDOKU_BUILDING_LIBRARY) && defined(__GNUC__)
#define SUDOKU_API __attribute__((visibility("default")))
#else
#define SUDOKU_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The version of this header. A new minor version only adds functions and constants; the
 * shared library of major version 1 is libsudoku.so.1 for as long as the major stays. */
#define SUDOKU_VERSION_MAJOR 1
#define SUDOKU_VERSION_MINOR 0
#define SUDOKU_VERSION_PATCH 0

/* Statuses. Codes 10 .. 19 are kept for the functions that later minor versions add. */
#define SUDOKU_OK 0
#define SUDOKU_ERROR_NULL 1          /* a pointer that must be given is NULL */
#define SUDOKU_ERROR_SHAPE 2         /* a size or block shape the library has no grids of */
#define SUDOKU_ERROR_LINE 3          /* a line that is no puzzle in the one-line form */
#define SUDOKU_ERROR_BUFFER 4        /* a buffer too small for the answer */
#define SUDOKU_ERROR_CELL 5          /* a cell value below 0 or above the size */
#define SUDOKU_ERROR_ARGUMENT 6      /* a limit, symmetry or technique out of range */
#define SUDOKU_ERROR_NOT_MADE 7      /* no puzzle of the rating asked for within the tries */
#define SUDOKU_ERROR_OUT_OF_MEMORY 8 /* memory ran out */
#define SUDOKU_ERROR_INTERNAL 9      /* a fault of the library itself */

/* The version of the library linked, which may be newer than this header: "1.0.0". */
SUDOKU_API const char* sudoku_version(void);
/* The same as major * 10000 + minor * 100 + patch. */
SUDOKU_API int sudoku_version_number(void);

/* What the calling thread's last call of the library found wrong, as one line without a line
 * feed, or "" when it succeeded. Valid until the thread's next call. */
SUDOKU_API const char* sudoku_error_message(void);
/* A fixed text for a status, such as "a buffer too small for the answer". */
SUDOKU_API const char* sudoku_status_text(int status);

/* A grid's size and block shape. Created once, shared by any number of threads, freed once. */
typedef struct sudoku_shape sudoku_shape;

/* A shape of `size` x `size` cells with blocks `block_width` columns wide and `block_height`
 * rows tall: 9 x 9 with 3 x 3 blocks, 16 x 16 with 4 x 4, 6 x 6 and 12 x 12 with any blocks whose
 * product is the size (3 x 2, 2 x 3, 6 x 1, 1 x 6; 4 x 3, 3 x 4, 6 x 2, 2 x 6, 12 x 1, 1 x 12). */
SUDOKU_API int sudoku_shape_create(int size, int block_width, int block_height,
                                   sudoku_shape** shape);
/* Frees a shape; NULL is ignored. */
SUDOKU_API void sudoku_shape_free(sudoku_shape* shape);
/* The shape's size, block width and block height; any of the pointers may be NULL. */
SUDOKU_API int sudoku_shape_get(const sudoku_shape* shape, int* size, int* block_width,
                                int* block_height);

/* The size of the puzzle that a line of the one-line form holds (6, 9, 12 or 16), from the
 * number of its cell characters: "0" or "." for an empty cell, "1" .. "9", "A" .. "G" (or
 * "a" .. "g") for 10 .. 16. The cells end at the end of the line (`length` bytes; a final CR or
 * LF is left out) or at the first whitespace, ",", ";", "|" or ":"; the rest is ignored. */
SUDOKU_API int sudoku_line_size(const char* line, size_t length, int* size);
/* Reads such a line into `grid`, which has room for `capacity` cells; the line's size must be
 * the shape's. SUDOKU_ERROR_LINE names what is wrong, as sudoku-batch reports it. */
SUDOKU_API int sudoku_read_line(const sudoku_shape* shape, const char* line, size_t length,
                                int* grid, size_t capacity);
/* Writes `grid` in the one-line form ("0" for empty, "A" .. "G" for 10 .. 16) and a NUL into
 * `text`, which has room for `capacity` bytes: at least size * size + 1. */
SUDOKU_API int sudoku_write_line(const sudoku_shape* shape, const int* grid, char* text,
                                 size_t capacity);

/* The smallest completion of `puzzle`, the one whose numbers for the empty cells taken in cell
 * order are smallest, as sudoku-batch answers: `*solved` is 1 with it in `solution` (which may
 * be `puzzle` itself), 0 when the puzzle has no completion (`solution` then holds `puzzle`). */
SUDOKU_API int sudoku_solve(const sudoku_shape* shape, const int* puzzle, int* solution,
                            int* solved);
/* The number of completions of `puzzle` counted up to `limit` (at least 1):
 * min(completions, limit), as sudoku-batch --count --limit answers. */
SUDOKU_API int sudoku_count(const sudoku_shape* shape, const int* puzzle, long limit, long* count);

/* Whether a puzzle is proper, as sudoku-batch --check answers. */
#define SUDOKU_NONE 0     /* no solution */
#define SUDOKU_UNIQUE 1   /* exactly one */
#define SUDOKU_MULTIPLE 2 /* two or more */
SUDOKU_API int sudoku_check(const sudoku_shape* shape, const int* puzzle, int* verdict);

/* The techniques a person solves with, easiest first; a rating names the hardest one needed. */
#define SUDOKU_SINGLES 0           /* a cell with one candidate left */
#define SUDOKU_HIDDEN_SINGLES 1    /* a number with one place left in a unit */
#define SUDOKU_LOCKED_CANDIDATES 2 /* pointing and claiming */
#define SUDOKU_SUBSETS 3           /* naked and hidden pairs, triples and quads */
#define SUDOKU_FISH 4              /* X-wing, swordfish and jellyfish */
#define SUDOKU_SEARCH 5            /* none of them makes progress: a cell is given its number */
#define SUDOKU_TECHNIQUES 6

/* The word of a technique, as the programs write it ("singles" .. "search"); NULL for none. */
SUDOKU_API const char* sudoku_technique_word(int technique);

typedef struct sudoku_rating {
    int verdict;                  /* SUDOKU_UNIQUE when rated, else SUDOKU_NONE or _MULTIPLE */
    int hardest;                  /* the hardest technique needed, when rated */
    int steps[SUDOKU_TECHNIQUES]; /* the steps taken with each technique, when rated */
} sudoku_rating;

/* Rates a proper puzzle as sudoku-batch --rate does; a puzzle with no solution or several is
 * not rated, and `rating->verdict` says which. */
SUDOKU_API int sudoku_rate(const sudoku_shape* shape, const int* puzzle, sudoku_rating* rating);

/* Symmetries of the givens' pattern in a puzzle made. */
#define SUDOKU_SYMMETRY_NONE 0
#define SUDOKU_SYMMETRY_ROTATIONAL 1 /* under a half turn */
#define SUDOKU_SYMMETRY_MIRROR 2     /* left to right */
#define SUDOKU_SYMMETRY_DIAGONAL 3   /* across the diagonal from the top left */

/* Any rating, for sudoku_generate's `technique`. */
#define SUDOKU_ANY_RATING (-1)

/* Makes puzzle number `index` (from 0) of the run seeded `seed`, as sudoku-generate --seed SEED
 * makes its puzzle `index` + 1: one solution, minimal under the symmetry, and when `technique` is
 * not SUDOKU_ANY_RATING rated so, else SUDOKU_ERROR_NOT_MADE after 2000 tries. The puzzle goes to
 * `puzzle`; its solution to `solution` and its rating to `rating` when they are not NULL. */
SUDOKU_API int sudoku_generate(const sudoku_shape* shape, uint64_t seed, uint64_t index,
                               int symmetry, int technique, int* puzzle, int* solution,
                               sudoku_rating* rating);

#ifdef __cplusplus
}
#endif

#endif /* SUDOKU_SUDOKU_H */
