#pragma once

#include <string>

namespace levellab {

/// Plays the level that has just been built with every choice of the script's ranges, each written FROM..TO
/// or FROM..TO:STEP, and prints a map: a row for each choice of the earlier ranges, a mark for each of the
/// last.
void search(const std::string& script);

}  // namespace levellab
