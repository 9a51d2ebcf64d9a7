/*
 * Writes solving steps as text, appended to a string the caller owns. Cells come in as indexes
 * counted row by row from 0 and go out as rows and columns from 1. AppendStepLine gives one
 * readable line for a step, AppendJson one object for a whole puzzle, built from small helpers for
 * cells, numbers and candidates.
 */
#include "batch/explain_text.h"

namespace batch {
namespace {

using rating::scale::Candidate;
using rating::scale::Step;
using rating::scale::TenthsText;

// Each piece appended on its own: no temporary strings, and nothing for the optimiser to
// misjudge in joining them.
void AppendCell(int cell, int size, std::string& out) {
    // With size 9, cell 13 gives 13 / 9 + 1 = 2 and 13 % 9 + 1 = 5, so "r2c5".
    out += 'r';
    out += std::to_string(cell / size + 1);
    out += 'c';
    out += std::to_string(cell % size + 1);
}

void AppendCandidates(const std::vector<Candidate>& candidates, const char* relation, int size,
                      std::string& out) {
    for (const Candidate& candidate : candidates) {
        // The last character of `out` tells whether the list has begun: " => " leaves a space, an
        // entry ends in a digit. So a second call carries on the list of the first, as in "r1c1=5,
        // r2c5<>6", and `out` must not be empty here.
        if (out.back() != ' ') {
            out += ", ";
        }
        AppendCell(candidate.cell, size, out);
        out += relation;
        out += std::to_string(candidate.number);
    }
}

// A JSON array of the numbers, or of arrays of them: [1,2] or [[1,2],[3,4]].
void AppendJsonArray(const std::vector<std::vector<int>>& rows, std::string& out) {
    out += '[';
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out += i == 0 ? "[" : ",[";
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            if (j != 0) {
                out += ',';
            }
            out += std::to_string(rows[i][j]);
        }
        out += ']';
    }
    out += ']';
}

void AppendJsonNumbers(const std::vector<int>& numbers, std::string& out) {
    out += '[';
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i != 0) {
            out += ',';
        }
        out += std::to_string(numbers[i]);
    }
    out += ']';
}

// Each cell becomes a pair: with size 9, cells 9 and 18 give [[2,1],[3,1]].
void AppendJsonCells(const std::vector<int>& cells, int size, std::string& out) {
    std::vector<std::vector<int>> rows;
    rows.reserve(cells.size());
    for (const int cell : cells) {
        rows.push_back({cell / size + 1, cell % size + 1});
    }
    AppendJsonArray(rows, out);
}

void AppendJsonCandidates(const std::vector<Candidate>& candidates, int size, std::string& out) {
    std::vector<std::vector<int>> rows;
    rows.reserve(candidates.size());
    for (const Candidate& c : candidates) {
        rows.push_back({c.cell / size + 1, c.cell % size + 1, c.number});
    }
    AppendJsonArray(rows, out);
}

}  // namespace

std::string CellName(int cell, int size) {
    std::string name;
    AppendCell(cell, size, name);
    return name;
}

void AppendStepLine(const Step& step, int size, std::string& out) {
    out += TenthsText(step.rating);
    out += ' ';
    out += step.technique;
    out += ':';
    // The lead-in of each list is written with its first entry, so an empty list of cells or
    // numbers leaves nothing behind, not even " on ".
    for (std::size_t i = 0; i < step.cells.size(); ++i) {
        out += i == 0 ? " " : ",";
        AppendCell(step.cells[i], size, out);
    }
    for (std::size_t i = 0; i < step.numbers.size(); ++i) {
        out += i == 0 ? " on " : ",";
        out += std::to_string(step.numbers[i]);
    }
    out += " => ";
    AppendCandidates(step.placements, "=", size, out);
    AppendCandidates(step.eliminations, "<>", size, out);
    out += '\n';
}

// `result` and the technique names are copied without escaping, so they must hold no quotes,
// backslashes or control characters.
void AppendJson(const std::string& result, const rating::scale::ScaleRating* rating,
                const std::vector<Step>& steps, int size, std::string& out) {
    out += R"({"result":")";
    out += result;
    out += '"';
    if (rating != nullptr) {
        // Each key brings its own leading comma, so the JSON stays well formed when the ratings
        // are left out.
        for (const auto& [key, tenths] :
             {std::pair{R"(,"er":)", rating->er}, std::pair{R"(,"ep":)", rating->ep},
              std::pair{R"(,"ed":)", rating->ed}}) {
            out += key;
            out += TenthsText(tenths);
        }
    }
    out += R"(,"steps":[)";
    // No steps gives "steps":[], the same form AnswerBatch writes for a malformed line.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        out += i == 0 ? R"({"rating":)" : R"(,{"rating":)";
        out += TenthsText(step.rating);
        out += R"(,"technique":")";
        out += step.technique;
        out += R"(","cells":)";
        AppendJsonCells(step.cells, size, out);
        out += R"(,"numbers":)";
        AppendJsonNumbers(step.numbers, out);
        out += R"(,"placements":)";
        AppendJsonCandidates(step.placements, size, out);
        out += R"(,"eliminations":)";
        AppendJsonCandidates(step.eliminations, size, out);
        out += '}';
    }
    out += "]}\n";
}

}  // namespace batch
