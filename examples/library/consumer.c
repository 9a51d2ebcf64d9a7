/* A program built on the sudoku library alone: it answers puzzle lines from standard input as
 * sudoku-batch does, and makes puzzles as sudoku-generate --with-rating does.
 *
 *   consumer solve|check|rate [WxH] <puzzles
 *   consumer count LIMIT [WxH] <puzzles
 *   consumer generate SEED COUNT [SIZE [WxH]]
 *
 * WxH is the block shape of 6 x 6 and 12 x 12 puzzles. Lines starting with '#' and blank lines
 * are copied; a line that is no puzzle is answered "error". */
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

static int answer_lines(const char* mode, long limit, int block_width, int block_height) {
    sudoku_shape* shapes[17] = {NULL};
    char line[4096];
    int puzzle[256];
    int size;
    int failed = 0;
    while (fgets(line, sizeof line, stdin) != NULL) {
        const size_t length = strlen(line);
        if (line[0] == '#' || line[0] == '\n') {
            fputs(line, stdout);
            continue;
        }
        if (sudoku_line_size(line, length, &size) != SUDOKU_OK) {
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
    if (strcmp(mode, "solve") == 0 || strcmp(mode, "check") == 0 || strcmp(mode, "rate") == 0) {
        block = argc > 2 ? argv[2] : NULL;
    } else if (strcmp(mode, "count") == 0 && argc > 2) {
        block = argc > 3 ? argv[3] : NULL;
    } else {
        fprintf(stderr,
                "usage: consumer solve|check|rate [WxH] | count LIMIT [WxH] | "
                "generate SEED COUNT [SIZE [WxH]]\n");
        return 2;
    }
    if (block != NULL && sscanf(block, "%dx%d", &block_width, &block_height) != 2) {
        return fail("the block shape", SUDOKU_ERROR_SHAPE);
    }
    return answer_lines(mode, strcmp(mode, "count") == 0 ? atol(argv[2]) : 2, block_width,
                        block_height);
}
