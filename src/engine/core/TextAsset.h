// A text resource: the whole text of a file the game reads as data (the level table, the
// type-order table). The game's content registers it under a resource path; readers keep no
// reference into it beyond the call that reads it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Resources.h"

namespace engine {

class TextAsset final : public Asset {
 public:
  explicit TextAsset(std::string text) : text_(std::move(text)) {}

  std::string_view text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace engine
