/*
 * Joins the findings of four checks into one list, ordered screen, tray, air watch, bubbles; only
 * the air watch is read from the game passed in.
 */
#include "playtest/Lint.h"

#include <nlohmann/json.hpp>

#include "playtest/BubbleLint.h"
#include "playtest/Playtest.h"
#include "playtest/ScreenLint.h"

namespace stickworks {

nlohmann::ordered_json Lint(const Playtest& game) {
    std::vector<std::string> problems = ScreenProblems();
    std::ranges::move(TrayProblems(), std::back_inserter(problems));
    std::ranges::move(game.airWatch.Problems(), std::back_inserter(problems));
    std::ranges::move(WorkersWantedProblems(), std::back_inserter(problems));
    return {{"problems", problems}};
}

}  // namespace stickworks
