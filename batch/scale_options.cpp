/*
 * Collects the scale's options in a ScaleOptions first and turns them into a mode only once all
 * are known, so their order on the command line does not matter. ReadScaleRate handles one --rate;
 * CheckScaleOptions must run after the last option.
 */
#include "batch/scale_options.h"

#include <string_view>

namespace batch {

bool ReadScaleRate(const char* value, ScaleOptions& scale, std::string& error) {
    if (value == nullptr) {
        scale.words = true;
        return true;
    }
    if (std::string_view(value) == "se") {
        scale.se = true;
        return true;
    }
    error = "--rate takes no value, or se for the field's difficulty scale: '" +
            std::string(value) + "'";
    return false;
}

bool CheckScaleOptions(const ScaleOptions& scale, bool countingOrChecking, Options& options,
                       std::string& error) {
    if (!scale.Any()) {
        return true;
    }
    // With --json alone this falls through to "--rate=se", but the --json branch below reports its
    // error without using the name.
    const char* const named = scale.hint ? "--hint" : scale.explain ? "--explain" : "--rate=se";
    if (scale.explain && scale.hint) {
        error = "--explain and --hint exclude each other";
    } else if (scale.json && !scale.explain && !scale.hint) {
        error = "--json works only with --explain or --hint";
    } else if (countingOrChecking) {
        error = std::string(named) + " excludes --count and --check";
    } else if (scale.words) {
        error = std::string(named) + " excludes --rate without =se";
    } else {
        options.mode = scale.hint ? Mode::kHint : scale.explain ? Mode::kExplain : Mode::kRateScale;
        options.json = scale.json;
        return true;
    }
    // On a conflict `options` is left untouched and only `error` is set.
    return false;
}

}  // namespace batch
