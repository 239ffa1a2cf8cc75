#pragma once

#include <string>

#include "platform/classic/SymbolLibrary.h"

namespace artsheet {

/// Every frame of a symbol as the game bakes it, in a labelled grid, with the registration point marked.
platform::classic::Pixels drawSymbolSheet(const platform::classic::SymbolLibrary& library,
                                          const std::string& symbol, double scale);

}  // namespace artsheet
