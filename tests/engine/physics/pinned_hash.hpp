#pragma once
// Physics results pinned across builds. Two runs in one process agreeing says nothing about a change
// to the physics code, the compiler flags or the Bullet library: each of those moves the poses, and a
// pinned hash of them shows it. A pin holds for the compiler and Bullet it was taken with; renewing
// it is a decision, made by pasting the line the failure prints.

#include <gtest/gtest.h>

#include <LinearMath/btScalar.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace engine::test {

// FNV-1a over the bit patterns of the floats, so that any change in the last bit counts.
inline std::uint64_t HashFloats(std::initializer_list<float> values, std::uint64_t h = 1469598103934665603ull) {
  for (float f : values) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    h = (h ^ bits) * 1099511628211ull;
  }
  return h;
}

// One hash for a whole run of per-step hashes.
inline std::uint64_t FoldHashes(const std::vector<std::uint64_t>& steps) {
  std::uint64_t h = 1469598103934665603ull;
  for (std::uint64_t s : steps) h = (h ^ s) * 1099511628211ull;
  return h;
}

inline std::string ThisToolchain() {
  std::ostringstream out;
#if defined(__clang__)
  out << "clang " << __clang_major__ << "." << __clang_minor__;
#elif defined(__GNUC__)
  out << "GCC " << __GNUC__ << "." << __GNUC_MINOR__;
#else
  out << "an unknown compiler";
#endif
  out << ", Bullet " << btGetVersion() / 100 << "." << btGetVersion() % 100;
  return out.str();
}

// `constant` names the constant that holds the pin, `file` the test file it is in, `pinnedWith` the
// toolchain it was taken with.
inline ::testing::AssertionResult MatchesPin(std::uint64_t actual, std::uint64_t pinned, const char* constant,
                                             const char* file, const char* pinnedWith) {
  if (actual == pinned) return ::testing::AssertionSuccess();
  std::ostringstream line;
  line << "constexpr std::uint64_t " << constant << " = 0x" << std::hex << std::setw(16) << std::setfill('0')
       << actual << "ull;";
  std::ostringstream pin;
  pin << "0x" << std::hex << std::setw(16) << std::setfill('0') << pinned;
  return ::testing::AssertionFailure()
         << "the physics gave other poses than the pinned ones (" << pin.str() << ", taken with " << pinnedWith
         << "; this build: " << ThisToolchain() << ").\n"
         << "A change to the physics or driving code, the compiler flags or the Bullet library does this. If it is\n"
         << "meant, renew the pin: in " << file << " replace the line of " << constant << " with\n    " << line.str()
         << "\n(and the toolchain beside it), and say in the commit message why the poses moved.";
}

}  // namespace engine::test
