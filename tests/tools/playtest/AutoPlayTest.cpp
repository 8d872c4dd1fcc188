#include <sstream>

#include <nlohmann/json.hpp>

#include "playtest/Commands.h"
#include "support/PlayTest.h"

namespace stickworks {
namespace {

/// The tool as it is run from the command line: a new game, with its consent form unanswered.
class AutoPlayTest : public PlayTest {
protected:
    AutoPlayTest() { consentButton.reset(); }

    std::vector<nlohmann::json> Run(const std::string& commands) {
        std::istringstream input(commands);
        std::ostringstream output;
        RunCommands(*game, input, output);
        std::vector<nlohmann::json> answers;
        std::istringstream lines(output.str());
        for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
        return answers;
    }
};

TEST_F(AutoPlayTest, AnswersTheConsentFormAndPlaysThroughTheTutorial) {
    Start();
    // As long as a new player is given for the tutorial, whatever the configuration's paces.
    const std::vector<nlohmann::json> answers = Run("state\nauto 120\nstate\n");
    ASSERT_EQ(answers.size(), 3);
    EXPECT_EQ(answers[0]["error"], "The game waits for an answer on its consent form.");
    EXPECT_TRUE(answers[1]["milestones"]["tutorial"].is_number()) << answers[1];
    EXPECT_GT(answers[1]["longestIdle"], 0) << answers[1];
    EXPECT_TRUE(answers[2].contains("money")) << answers[2];
}

}  // namespace
}  // namespace stickworks
