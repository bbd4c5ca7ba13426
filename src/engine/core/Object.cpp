/*
 * Raises a shared alive flag at construction and lowers it on destruction, so a Ref can still read
 * it afterwards.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() : alive_(std::make_shared<bool>(true)), aliveReadOnly_(alive_) {}

Object::~Object() { *alive_ = false; }

}  // namespace engine
