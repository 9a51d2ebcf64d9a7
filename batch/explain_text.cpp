#include "batch/explain_text.h"

namespace batch {
namespace {

using rating::scale::Candidate;
using rating::scale::Step;
using rating::scale::TenthsText;

void AppendCandidates(const std::vector<Candidate>& candidates, const char* relation, int size,
                      std::string& out) {
    for (const Candidate& candidate : candidates) {
        if (out.back() != ' ') {
            out += ", ";
        }
        out += CellName(candidate.cell, size) + relation + std::to_string(candidate.number);
    }
}

void AppendJsonNumbers(const std::vector<int>& numbers, std::string& out) {
    out += '[';
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        out += (i == 0 ? "" : ",") + std::to_string(numbers[i]);
    }
    out += ']';
}

void AppendJsonCells(const std::vector<int>& cells, int size, std::string& out) {
    out += '[';
    for (std::size_t i = 0; i < cells.size(); ++i) {
        out += (i == 0 ? "[" : ",[") + std::to_string(cells[i] / size + 1) + "," +
               std::to_string(cells[i] % size + 1) + "]";
    }
    out += ']';
}

void AppendJsonCandidates(const std::vector<Candidate>& candidates, int size, std::string& out) {
    out += '[';
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        out += (i == 0 ? "[" : ",[") + std::to_string(c.cell / size + 1) + "," +
               std::to_string(c.cell % size + 1) + "," + std::to_string(c.number) + "]";
    }
    out += ']';
}

}  // namespace

std::string CellName(int cell, int size) {
    return "r" + std::to_string(cell / size + 1) + "c" + std::to_string(cell % size + 1);
}

void AppendStepLine(const Step& step, int size, std::string& out) {
    out += TenthsText(step.rating) + " " + step.technique + ":";
    for (std::size_t i = 0; i < step.cells.size(); ++i) {
        out += (i == 0 ? " " : ",") + CellName(step.cells[i], size);
    }
    for (std::size_t i = 0; i < step.numbers.size(); ++i) {
        out += (i == 0 ? " on " : ",") + std::to_string(step.numbers[i]);
    }
    out += " => ";
    AppendCandidates(step.placements, "=", size, out);
    AppendCandidates(step.eliminations, "<>", size, out);
    out += '\n';
}

void AppendJson(const std::string& result, const rating::scale::ScaleRating* rating,
                const std::vector<Step>& steps, int size, std::string& out) {
    out += R"({"result":")" + result + '"';
    if (rating != nullptr) {
        out += R"(,"er":)" + TenthsText(rating->er) + R"(,"ep":)" + TenthsText(rating->ep) +
               R"(,"ed":)" + TenthsText(rating->ed);
    }
    out += R"(,"steps":[)";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        out += (i == 0 ? "{" : ",{");
        out += R"("rating":)" + TenthsText(step.rating) + R"(,"technique":")" + step.technique +
               R"(","cells":)";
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
