/*
 * Keeps each key's value in one hash map entry that holds an int, a float or a text, so a key has
 * one type at a time. Setters pass the refusal switch first, then write through Slot, which makes
 * the entry if needed. Getters and the Holds checks go through Find, which changes nothing.
 */
#include "engine/prefs/memory_prefs_store.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/log/log.hpp"

namespace engine {
namespace {
bool Refuse(std::string_view what) {
  Log::Error("prefs store (memory): refused to " + std::string(what));
  return false;
}

std::string QuotedKey(std::string_view key) { return "key \"" + std::string(key) + "\""; }
}  // namespace

template <typename T>
const T* MemoryPrefsStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  // An absent key and a key of another type both give null, so callers need one test for the two
  // cases.
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

MemoryPrefsStore::Value& MemoryPrefsStore::Slot(std::string_view key) {
  auto it = values_.find(key);
  // The key is copied into a std::string only when it is new; the fresh entry holds int 0 until
  // the caller assigns it.
  if (it == values_.end()) it = values_.emplace(std::string(key), Value{}).first;
  return it->second;
}

bool MemoryPrefsStore::HoldsInt(std::string_view key, int value) const {
  const int* held = Find<int>(key);
  return held && *held == value;
}

bool MemoryPrefsStore::HoldsFloat(std::string_view key, float value) const {
  const float* held = Find<float>(key);
  // Comparing bits tells 0.0f (0x00000000) from -0.0f (0x80000000), which == would call equal.
  return held && std::bit_cast<std::uint32_t>(*held) == std::bit_cast<std::uint32_t>(value);
}

bool MemoryPrefsStore::HoldsString(std::string_view key, std::string_view value) const {
  const std::string* held = Find<std::string>(key);
  return held && *held == value;
}

bool MemoryPrefsStore::SetInt(std::string_view key, int value) {
  if (refuseWrites_) return Refuse("set " + QuotedKey(key));
  Slot(key) = value;
  return true;
}

bool MemoryPrefsStore::SetFloat(std::string_view key, float value) {
  // Tested before the refusal switch, so a NaN logs this one error whether or not writes are
  // refused.
  if (std::isnan(value)) {
    Log::Error("prefs store (memory): " + QuotedKey(key) + " cannot hold NaN");
    return false;
  }
  if (refuseWrites_) return Refuse("set " + QuotedKey(key));
  Slot(key) = value;
  return true;
}

bool MemoryPrefsStore::SetString(std::string_view key, std::string_view value) {
  if (refuseWrites_) return Refuse("set " + QuotedKey(key));
  Value& slot = Slot(key);
  // Reuse the text already held (and its buffer) when the key keeps its type.
  if (auto* text = std::get_if<std::string>(&slot)) {
    text->assign(value);
  } else {
    slot.emplace<std::string>(value);
  }
  return true;
}

int MemoryPrefsStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = Find<int>(key);
  return value ? *value : defaultValue;
}

float MemoryPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string MemoryPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

// True for a value of any type, so a key holding a text exists here while GetInt still returns its
// default.
bool MemoryPrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool MemoryPrefsStore::DeleteKey(std::string_view key) {
  if (refuseWrites_) return Refuse("delete " + QuotedKey(key));
  auto it = values_.find(key);
  // Erases by iterator, since erasing by a string_view key needs C++23.
  if (it != values_.end()) values_.erase(it);
  return true;
}

bool MemoryPrefsStore::DeleteAll() {
  if (refuseWrites_) return Refuse("delete every key");
  values_.clear();
  return true;
}

}  // namespace engine
