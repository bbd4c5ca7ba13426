// A screen that the screen manager opens and closes: the common shape of the complete screen, the
// side screens and the popups. The back key reaches a screen's own Close through this base.
#pragma once

#include "engine/core/Component.h"

class BaseRoot : public engine::Component {
 public:
  virtual void Open() = 0;
  virtual void Close() = 0;
};
