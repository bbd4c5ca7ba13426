// The bits of one value read as another type of the same size, as std::bit_cast does; the web
// build's standard library lacks std::bit_cast, while both compilers have the builtin beneath it.
#pragma once

namespace engine {

template <class To, class From>
constexpr To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From), "BitCast needs types of one size");
  return __builtin_bit_cast(To, from);
}

}  // namespace engine
