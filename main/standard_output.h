// The last step of a command-line program: standard output must have reached its destination.
#pragma once

// Flushes and closes standard output. False, after one line "PROGRAM: write error: REASON" on
// standard error, when any write to it failed: a full disk, a closed standard output.
bool CloseStandardOutput(const char* program);
