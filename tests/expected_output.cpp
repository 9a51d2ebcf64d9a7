/*
 * Holds the literal text that the whole-program tests compare with real output character for
 * character, so each border, digit and line feed here has to change together with the program's
 * own printing.
 */
#include "expected_output.h"

const char* const kNine =
    "-------------\n"
    "|123|456|789|\n"
    "|456|789|123|\n"
    "|789|123|456|\n"
    "-------------\n"
    "|234|567|891|\n"
    "|567|891|234|\n"
    "|891|234|567|\n"
    "-------------\n"
    "|345|678|912|\n"
    "|678|912|345|\n"
    "|912|345|678|\n"
    "-------------\n";

const char* const kSixWide =
    "---------\n"
    "|123|456|\n"
    "|456|123|\n"
    "---------\n"
    "|234|561|\n"
    "|561|234|\n"
    "---------\n"
    "|345|612|\n"
    "|612|345|\n"
    "---------\n";

const char* const kAlreadyFull =
    "Puzzle filled after 1 passes 1 phase 1 iterations 0 phase 2 iterations 0 phase 3 "
    "iterations 0 brute force attempts\n";
