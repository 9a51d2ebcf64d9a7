// How --explain and --hint write a step: a line for people, or a JSON object for programs.
#pragma once

#include <string>
#include <vector>

#include "strategies/rating/scale/scale_rating.h"
#include "strategies/rating/scale/step.h"

namespace batch {

// "rRcC", row and column from 1, in decimal on every size.
std::string CellName(int cell, int size);

// The step on one line with its line feed: rating, technique, the cells and numbers it rests
// on, then " => " and its placements (rRcC=N) and eliminations (rRcC<>N), as in
// "2.6 Pointing: r2c1,r3c1 on 6 => r2c5<>6, r2c6<>6".
void AppendStepLine(const rating::scale::Step& step, int size, std::string& out);

// One JSON object and its line feed: {"result":"7.1/1.2/1.2","er":7.1,"ep":1.2,"ed":1.2,
// "steps":[...]}, without the ratings when `rating` is null; each step {"rating":2.6,
// "technique":"Pointing","cells":[[2,1]],"numbers":[6],"placements":[[r,c,n]],
// "eliminations":[[r,c,n]]}.
void AppendJson(const std::string& result, const rating::scale::ScaleRating* rating,
                const std::vector<rating::scale::Step>& steps, int size, std::string& out);

}  // namespace batch
