#pragma once

#include <iosfwd>

namespace stickworks {

class Playtest;

/// Carries out one command a line until the input ends, and answers each with a line of JSON. Empty lines are passed
/// over. False if any command failed.
bool RunCommands(Playtest& game, std::istream& input, std::ostream& output);

}  // namespace stickworks
