/* The sudoku library: read, write, solve, count, check, rate, explain and make Sudoku puzzles
 * of 6 x 6, 9 x 9, 12 x 12 and 16 x 16 cells, with the answers of the programs sudoku-batch and
 * sudoku-generate. C99, usable from C++ and through any foreign function interface.
 *
 * Every function returns a status: SUDOKU_OK, or an error code whose explanation
 * sudoku_error_message() gives. The answers come through pointers the caller passes. Every
 * function checks its arguments, keeps no state but the calling thread's last message, writes
 * nothing to standard output or error and never ends the program: any number of threads may
 * call any of them at once, sharing shapes. The hardest grids are settled by a SAT solver: on
 * the main thread where it is called, from other threads on two threads of the library's own,
 * started when first needed and kept until the process ends (so the shared library, once
 * loaded, stays loaded: dlclose does not unload it).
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
#define SUDOKU_VERSION_MINOR 1
#define SUDOKU_VERSION_PATCH 0

/* Statuses. Codes 10 .. 19 are kept for the functions that later minor versions add. */
#define SUDOKU_OK 0
#define SUDOKU_ERROR_NULL 1          /* a pointer that must be given is NULL */
#define SUDOKU_ERROR_SHAPE 2         /* a size or block shape the library has no grids of */
#define SUDOKU_ERROR_LINE 3          /* a line that is no puzzle in the one-line form */
#define SUDOKU_ERROR_BUFFER 4        /* a buffer too small for the answer */
#define SUDOKU_ERROR_CELL 5          /* a cell value below 0 or above the size */
#define SUDOKU_ERROR_ARGUMENT 6      /* a limit, symmetry, technique or step out of range */
#define SUDOKU_ERROR_NOT_MADE 7      /* no puzzle of the rating asked for within the tries */
#define SUDOKU_ERROR_OUT_OF_MEMORY 8 /* memory ran out */
#define SUDOKU_ERROR_INTERNAL 9      /* a fault of the library itself */
/* Since 1.1, for the scale's functions; 15 .. 19 are kept for later minor versions. */
#define SUDOKU_ERROR_NO_SOLUTION 10 /* a puzzle or pencil marks that no solution fits */
#define SUDOKU_ERROR_MULTIPLE 11    /* a puzzle or pencil marks that several solutions fit */
#define SUDOKU_ERROR_NO_STEP 12     /* no technique of the scale finds the next step */
#define SUDOKU_ERROR_TOO_HARD 13    /* pencil marks too hard to count their solutions */
#define SUDOKU_ERROR_CANDIDATES 14  /* an empty cell with no candidate, or one above the size */

/* The version of the library linked, which may be newer than this header: "1.1.0". */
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

/* Since 1.1: ratings on the field's difficulty scale (ER/EP/ED), the steps of a solution as a
 * person would write them down, and hints.
 *
 * Ratings on the scale are ints in tenths, as the field writes them with one decimal: 71 stands
 * for 7.1 (print it with "%d.%d", r / 10, r % 10). An int holds every rating exactly, so ratings
 * compare and sort without rounding, where a double would hold 7.1 only nearly. */

/* What a puzzle is rated where the techniques stop before solving it: above every step of the
 * scale (whose highest is 11.9), "20.0" in sudoku-batch --rate=se. */
#define SUDOKU_BEYOND_SCALE 200

typedef struct sudoku_scale {
    int er; /* the hardest step of the solution */
    int ep; /* the hardest step up to the first placement */
    int ed; /* the first step's */
} sudoku_scale;

/* Rates a proper puzzle on the scale as sudoku-batch --rate=se does ("7.1/1.2/1.2");
 * SUDOKU_ERROR_NO_SOLUTION or SUDOKU_ERROR_MULTIPLE for a puzzle without one solution. */
SUDOKU_API int sudoku_rate_scale(const sudoku_shape* shape, const int* puzzle, sudoku_scale* scale);

/* A number in a cell: one placed, or a candidate removed. */
typedef struct sudoku_candidate {
    int cell;   /* r * size + c, as in a grid */
    int number; /* 1 .. size */
} sudoku_candidate;

/* One step, as sudoku-batch --explain writes it on a line:
 *   "2.6 Pointing: r1c1,r1c2 on 1 => r1c5<>1, r1c6<>1"
 * is rating 26, technique name "Pointing", cells 0 and 1 (row 1, columns 1 and 2 counted from
 * 1), number 1, no placement, eliminations {4, 1} and {5, 1}. Placements ("rRcC=N") come before
 * eliminations ("rRcC<>N"), each list in the order the line writes it. The pointers stay valid
 * until the explanation is freed; a list whose count is 0 may be NULL. */
typedef struct sudoku_step {
    int rating;         /* in tenths */
    uint32_t technique; /* the technique's code: sudoku_technique_code(name) */
    const char* name;   /* the technique's name, as in "Hidden Single" or "X-Wing" */
    const int* cells;   /* the cells the step rests on */
    size_t cell_count;
    const int* numbers; /* the numbers it rests on */
    size_t number_count;
    const sudoku_candidate* placements;
    size_t placement_count;
    const sudoku_candidate* eliminations;
    size_t elimination_count;
} sudoku_step;

/* Steps found: made by sudoku_explain or sudoku_hint, read by any number of threads at once,
 * freed once by its owner. */
typedef struct sudoku_explanation sudoku_explanation;

/* Every step of the solution of a proper puzzle, as sudoku-batch --explain gives them, into a
 * new `*explanation`, and its rating into `scale` when that is not NULL. The steps lead to the
 * solution, or stop where no technique finds one, and then ER is SUDOKU_BEYOND_SCALE.
 * SUDOKU_ERROR_NO_SOLUTION or SUDOKU_ERROR_MULTIPLE for a puzzle without one solution. Where the
 * status is not SUDOKU_OK, `*explanation` is NULL. */
SUDOKU_API int sudoku_explain(const sudoku_shape* shape, const int* puzzle, sudoku_scale* scale,
                              sudoku_explanation** explanation);

/* The next step from `grid`, as sudoku-batch --hint gives it, into a new `*hint` with that one
 * step, or none when every cell holds its number. With `candidates` NULL, the empty cells of
 * the grid have the candidates its numbers leave them. Else they have a player's pencil marks:
 * candidates[cell] for each empty cell, bit n - 1 standing for the number n (so a player's own
 * eliminations count), as a pencil-mark line of sudoku-batch --hint gives them; the entries of
 * filled cells are not read. SUDOKU_ERROR_NO_SOLUTION or SUDOKU_ERROR_MULTIPLE where no solution
 * or several fit, SUDOKU_ERROR_NO_STEP where no technique finds one (sudoku-batch's "beyond"),
 * SUDOKU_ERROR_TOO_HARD for pencil marks too hard to count, SUDOKU_ERROR_CANDIDATES for an empty
 * cell with no candidate or one above the size. Where the status is not SUDOKU_OK, `*hint` is
 * NULL. */
SUDOKU_API int sudoku_hint(const sudoku_shape* shape, const int* grid, const uint32_t* candidates,
                           sudoku_explanation** hint);

/* The number of steps of an explanation or hint. */
SUDOKU_API int sudoku_explanation_count(const sudoku_explanation* explanation, size_t* count);
/* Step `index` (from 0) of an explanation or hint, in the order sudoku-batch writes them. */
SUDOKU_API int sudoku_explanation_step(const sudoku_explanation* explanation, size_t index,
                                       sudoku_step* step);
/* Frees an explanation or hint; NULL is ignored. */
SUDOKU_API void sudoku_explanation_free(sudoku_explanation* explanation);

/* The code of a technique's name: the same name gives the same code in every version and run,
 * so codes can be kept and compared where names would be; 0 for NULL. The techniques are not a
 * fixed list (a later version may find more), so compare codes with the code of a name, such as
 * sudoku_technique_code("Hidden Single"), and show the step's name. */
SUDOKU_API uint32_t sudoku_technique_code(const char* name);

#ifdef __cplusplus
}
#endif

#endif /* SUDOKU_SUDOKU_H */
