/* A program built on the sudoku library alone: it answers puzzle lines from standard input as
 * sudoku-batch does, and makes puzzles as sudoku-generate --with-rating does.
 *
 *   consumer solve|check|rate|rate-se|explain|hint [WxH] <puzzles
 *   consumer count LIMIT [WxH] <puzzles
 *   consumer generate SEED COUNT [SIZE [WxH]]
 *
 * rate-se, explain and hint answer as sudoku-batch --rate=se, --explain and --hint: the last
 * also reads pencil-mark lines, size^3 characters, for each cell and each number 1 .. size
 * that number's character where it is a candidate and 0 or . where it is not. WxH is the block
 * shape of 6 x 6 and 12 x 12 puzzles. Lines starting with '#' and blank lines are copied; a line
 * that is no puzzle is answered "error". */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <sudoku/sudoku.h>

static int fail(const char* what, int status) {
    fprintf(stderr, "consumer: %s: %s (%s)\n", what, sudoku_status_text(status),
            sudoku_error_message());
    return 1;
}

static void print_rating(const sudoku_rating* rating) {
    int technique;
    printf("%s", sudoku_technique_word(rating->hardest));
    for (technique = 0; technique < SUDOKU_TECHNIQUES; ++technique) {
        printf(" %d", rating->steps[technique]);
    }
}

/* A rating on the scale, in tenths, as the field writes it: 71 as "7.1". */
static void print_tenths(int tenths) {
    printf("%d.%d", tenths / 10, tenths % 10);
}

static void print_scale(const sudoku_scale* scale) {
    print_tenths(scale->er);
    printf("/");
    print_tenths(scale->ep);
    printf("/");
    print_tenths(scale->ed);
    printf("\n");
}

static void print_cell(int cell, int size) {
    printf("r%dc%d", cell / size + 1, cell % size + 1);
}

/* A step as sudoku-batch --explain writes it: "2.6 Pointing: r1c1,r1c2 on 1 => r1c5<>1, ...". */
static void print_step(const sudoku_step* step, int size) {
    size_t i;
    print_tenths(step->rating);
    printf(" %s:", step->name);
    for (i = 0; i < step->cell_count; ++i) {
        printf(i == 0 ? " " : ",");
        print_cell(step->cells[i], size);
    }
    for (i = 0; i < step->number_count; ++i) {
        printf(i == 0 ? " on %d" : ",%d", step->numbers[i]);
    }
    printf(" =>");
    for (i = 0; i < step->placement_count; ++i) {
        printf(i == 0 ? " " : ", ");
        print_cell(step->placements[i].cell, size);
        printf("=%d", step->placements[i].number);
    }
    for (i = 0; i < step->elimination_count; ++i) {
        printf(i == 0 && step->placement_count == 0 ? " " : ", ");
        print_cell(step->eliminations[i].cell, size);
        printf("<>%d", step->eliminations[i].number);
    }
    printf("\n");
}

/* Every step of an explanation or hint, as above. */
static int print_steps(const sudoku_explanation* explanation, int size) {
    sudoku_step step;
    size_t count = 0;
    size_t index;
    int status = sudoku_explanation_count(explanation, &count);
    for (index = 0; status == SUDOKU_OK && index < count; ++index) {
        status = sudoku_explanation_step(explanation, index, &step);
        if (status == SUDOKU_OK) {
            print_step(&step, size);
        }
    }
    return status;
}

/* The word sudoku-batch writes for a status of the scale's functions, or NULL for another. */
static const char* scale_word(int status) {
    switch (status) {
        case SUDOKU_ERROR_NO_SOLUTION:
            return "none";
        case SUDOKU_ERROR_MULTIPLE:
            return "multiple";
        case SUDOKU_ERROR_NO_STEP:
            return "beyond";
        default:
            return NULL;
    }
}

/* The answer on the scale to one puzzle, or to pencil marks when `candidates` is not NULL. */
static int answer_on_scale(const char* mode, const sudoku_shape* shape, const int* puzzle,
                           const uint32_t* candidates) {
    sudoku_scale scale;
    sudoku_explanation* explanation = NULL;
    size_t steps = 0;
    int size = 0;
    int status;
    sudoku_shape_get(shape, &size, NULL, NULL);
    if (strcmp(mode, "rate-se") == 0) {
        status = sudoku_rate_scale(shape, puzzle, &scale);
    } else if (strcmp(mode, "explain") == 0) {
        status = sudoku_explain(shape, puzzle, &scale, &explanation);
    } else {
        status = sudoku_hint(shape, puzzle, candidates, &explanation);
    }
    if (scale_word(status) != NULL) {
        printf("%s\n", scale_word(status));
        return 0;
    }
    if (status == SUDOKU_OK && explanation != NULL) {
        status = print_steps(explanation, size);
        sudoku_explanation_count(explanation, &steps);
        if (strcmp(mode, "hint") == 0 && steps == 0) {
            printf("solved\n");
        }
    }
    if (status == SUDOKU_OK && strcmp(mode, "hint") != 0) {
        print_scale(&scale);
    }
    sudoku_explanation_free(explanation);
    if (status == SUDOKU_ERROR_TOO_HARD || status == SUDOKU_ERROR_CANDIDATES) {
        printf("error\n"); /* pencil marks sudoku-batch cannot answer either */
        return 0;
    }
    return status == SUDOKU_OK ? 0 : fail(mode, status);
}

/* The answer to one puzzle of `shape` in `mode`. */
static int answer(const char* mode, long limit, const sudoku_shape* shape, const int* puzzle) {
    static const char* const verdicts[] = {"none", "unique", "multiple"};
    int grid[256];
    char line[257];
    int status;
    if (strcmp(mode, "solve") == 0) {
        int solved = 0;
        status = sudoku_solve(shape, puzzle, grid, &solved);
        if (status == SUDOKU_OK && solved) {
            status = sudoku_write_line(shape, grid, line, sizeof line);
            printf("%s\n", line);
        } else {
            printf("none\n");
        }
    } else if (strcmp(mode, "count") == 0) {
        long count = 0;
        status = sudoku_count(shape, puzzle, limit, &count);
        printf("%ld\n", count);
    } else if (strcmp(mode, "check") == 0) {
        int verdict = 0;
        status = sudoku_check(shape, puzzle, &verdict);
        printf("%s\n", verdicts[verdict]);
    } else if (strcmp(mode, "rate") != 0) {
        return answer_on_scale(mode, shape, puzzle, NULL);
    } else {
        sudoku_rating rating;
        status = sudoku_rate(shape, puzzle, &rating);
        if (rating.verdict == SUDOKU_UNIQUE) {
            print_rating(&rating);
            printf("\n");
        } else {
            printf("%s\n", verdicts[rating.verdict]);
        }
    }
    return status == SUDOKU_OK ? 0 : fail(mode, status);
}

/* The characters of a line's cells: up to whitespace or a separator, as the library reads. */
static size_t cells_length(const char* line) {
    return strcspn(line, " \t\r\n\v\f,;|:");
}

/* The size of a pencil-mark line of `length` characters, size^3; 0 for another length. */
static int pencil_size(size_t length) {
    static const int sizes[] = {6, 9, 12, 16};
    size_t i;
    for (i = 0; i < sizeof sizes / sizeof sizes[0]; ++i) {
        if (length == (size_t)(sizes[i] * sizes[i] * sizes[i])) {
            return sizes[i];
        }
    }
    return 0;
}

/* Reads a pencil-mark line of `size` into `candidates`, bit n - 1 for the number n: 0 when a
 * character stands where only its number, 0 or . may stand. */
static int read_pencil_marks(const char* line, int size, uint32_t* candidates) {
    static const char numbers[] = "0123456789ABCDEFG";
    int cell;
    int number;
    for (cell = 0; cell < size * size; ++cell) {
        candidates[cell] = 0;
        for (number = 1; number <= size; ++number) {
            const char mark = line[cell * size + number - 1];
            if (mark == numbers[number] || (number > 9 && mark == numbers[number] + 32)) {
                candidates[cell] |= 1u << (number - 1);
            } else if (mark != '0' && mark != '.') {
                return 0;
            }
        }
    }
    return 1;
}

static int answer_lines(const char* mode, long limit, int block_width, int block_height) {
    sudoku_shape* shapes[17] = {NULL};
    char line[8192];
    int puzzle[256];
    uint32_t candidates[256];
    int size;
    int failed = 0;
    while (fgets(line, sizeof line, stdin) != NULL) {
        const size_t length = strlen(line);
        const int pencil = strcmp(mode, "hint") == 0 ? pencil_size(cells_length(line)) : 0;
        if (line[0] == '#' || line[0] == '\n') {
            fputs(line, stdout);
            continue;
        }
        if (pencil != 0) {
            size = pencil;
        } else if (sudoku_line_size(line, length, &size) != SUDOKU_OK) {
            printf("error\n");
            continue;
        }
        if (shapes[size] == NULL) {
            const int square = size == 9 ? 3 : 4;
            const int odd = size == 6 || size == 12;
            if (sudoku_shape_create(size, odd ? block_width : square, odd ? block_height : square,
                                    &shapes[size]) != SUDOKU_OK) {
                printf("error\n");
                continue;
            }
        }
        if (pencil != 0) {
            /* The marks alone say what each cell can hold: the grid is left empty. */
            memset(puzzle, 0, sizeof puzzle);
            if (!read_pencil_marks(line, size, candidates)) {
                printf("error\n");
                continue;
            }
            failed |= answer_on_scale(mode, shapes[size], puzzle, candidates);
            continue;
        }
        if (sudoku_read_line(shapes[size], line, length, puzzle, 256) != SUDOKU_OK) {
            printf("error\n");
            continue;
        }
        failed |= answer(mode, limit, shapes[size], puzzle);
    }
    for (size = 0; size <= 16; ++size) {
        sudoku_shape_free(shapes[size]);
    }
    return failed;
}

static int generate(unsigned long long seed, unsigned long long count, int size, int block_width,
                    int block_height) {
    sudoku_shape* shape = NULL;
    int puzzle[256];
    char line[257];
    sudoku_rating rating;
    unsigned long long index;
    int status = sudoku_shape_create(size, block_width, block_height, &shape);
    for (index = 0; status == SUDOKU_OK && index < count; ++index) {
        status = sudoku_generate(shape, seed, index, SUDOKU_SYMMETRY_NONE, SUDOKU_ANY_RATING,
                                 puzzle, NULL, &rating);
        if (status == SUDOKU_OK) {
            status = sudoku_write_line(shape, puzzle, line, sizeof line);
            printf("%s ", line);
            print_rating(&rating);
            printf("\n");
        }
    }
    sudoku_shape_free(shape);
    return status == SUDOKU_OK ? 0 : fail("generate", status);
}

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    int block_width = 0;
    int block_height = 0;
    const char* block = NULL;
    if (strcmp(mode, "generate") == 0 && argc >= 4) {
        const int size = argc > 4 ? atoi(argv[4]) : 9;
        const int square = size == 9 ? 3 : 4;
        block_width = block_height = square;
        if (argc > 5 && sscanf(argv[5], "%dx%d", &block_width, &block_height) != 2) {
            return fail("the block shape", SUDOKU_ERROR_SHAPE);
        }
        return generate(strtoull(argv[2], NULL, 10), strtoull(argv[3], NULL, 10), size, block_width,
                        block_height);
    }
    if (strcmp(mode, "solve") == 0 || strcmp(mode, "check") == 0 || strcmp(mode, "rate") == 0 ||
        strcmp(mode, "rate-se") == 0 || strcmp(mode, "explain") == 0 || strcmp(mode, "hint") == 0) {
        block = argc > 2 ? argv[2] : NULL;
    } else if (strcmp(mode, "count") == 0 && argc > 2) {
        block = argc > 3 ? argv[3] : NULL;
    } else {
        fprintf(stderr,
                "usage: consumer solve|check|rate|rate-se|explain|hint [WxH] | "
                "count LIMIT [WxH] | generate SEED COUNT [SIZE [WxH]]\n");
        return 2;
    }
    if (block != NULL && sscanf(block, "%dx%d", &block_width, &block_height) != 2) {
        return fail("the block shape", SUDOKU_ERROR_SHAPE);
    }
    return answer_lines(mode, strcmp(mode, "count") == 0 ? atol(argv[2]) : 2, block_width,
                        block_height);
}
