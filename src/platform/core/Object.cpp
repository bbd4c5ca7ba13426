/*
 * Gives each object a shared flag that its destructor turns false, so whoever still holds the flag
 * can tell.
 */
#include "platform/core/Object.h"

namespace platform {

Object::Object() : alive_(std::make_shared<bool>(true)), aliveReadOnly_(alive_) {}

Object::~Object() { *alive_ = false; }

}  // namespace platform
