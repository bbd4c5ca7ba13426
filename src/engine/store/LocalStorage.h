// The browser's localStorage as the page's storage of the web build's store.
#pragma once

#include <memory>

#include "engine/store/PageStorage.h"

namespace engine {

// The page's localStorage, reached at each call: a browser without one, or that refuses it (private
// mode, a page that forbids it), answers every call with the reason it gave.
std::unique_ptr<PageStorage> OpenLocalStorage();

}  // namespace engine
