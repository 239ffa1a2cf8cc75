#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/classic/art/Statement.h"
#include "platform/classic/art/Symbol.h"

namespace platform::classic {

using SourceFinder = std::function<std::shared_ptr<const Source>(const std::string& what)>;

/// Gives a layer the properties on its own line, or on an `animate` line.
void readLayerProperties(const Statement& statement, Layer& layer, const SourceFinder& findSource);
/// Adds a `key` line to the layer's tracks.
void readKey(const Statement& statement, Layer& layer, const SourceFinder& findSource);
/// A whole number from 1 on.
int readFrame(const Statement& statement, const std::string& text);

}  // namespace platform::classic
