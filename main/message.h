// A message made of text and numbers, added to the solve's output in one piece. The text is the
// same as printf's with "%d" for each number; the solve loop writes several messages per
// puzzle, and skipping the format parsing makes them several times cheaper.
#pragma once

#include "grid/text_output.h"

template <typename... Pieces>
void WriteMessage(TextOutput& out, const Pieces&... pieces) {
    (out.Append(pieces), ...);
}
