#pragma once
// Messages by name ("send to the object"): each component class lists the names it answers.
// A message reaches every component on the target object that answers it; others ignore it.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

class Object;

// What a message may carry: nothing, an int, a float, a text or an engine object.
using MessageArg = std::variant<std::monostate, int, float, std::string, Object*>;

template <class T>
class MessageTable {
 public:
  MessageTable& On(std::string name, void (T::*fn)()) {
    handlers_[std::move(name)] = [fn](T& self, const MessageArg&) { (self.*fn)(); };
    return *this;
  }
  MessageTable& On(std::string name, void (T::*fn)(int)) {
    handlers_[std::move(name)] = [fn](T& self, const MessageArg& a) {
      if (auto* v = std::get_if<int>(&a)) (self.*fn)(*v);
      else if (auto* f = std::get_if<float>(&a)) (self.*fn)(static_cast<int>(*f));
      else (self.*fn)(0);
    };
    return *this;
  }
  MessageTable& On(std::string name, void (T::*fn)(float)) {
    handlers_[std::move(name)] = [fn](T& self, const MessageArg& a) {
      if (auto* v = std::get_if<float>(&a)) (self.*fn)(*v);
      else if (auto* i = std::get_if<int>(&a)) (self.*fn)(static_cast<float>(*i));
      else (self.*fn)(0.0f);
    };
    return *this;
  }
  MessageTable& On(std::string name, void (T::*fn)(const std::string&)) {
    handlers_[std::move(name)] = [fn](T& self, const MessageArg& a) {
      if (auto* v = std::get_if<std::string>(&a)) (self.*fn)(*v);
      else (self.*fn)(std::string());
    };
    return *this;
  }
  MessageTable& On(std::string name, std::function<void(T&, const MessageArg&)> fn) {
    handlers_[std::move(name)] = std::move(fn);
    return *this;
  }

  // True when the name is answered (and the handler ran).
  bool Dispatch(T& self, std::string_view name, const MessageArg& arg) const {
    auto it = handlers_.find(std::string(name));
    if (it == handlers_.end()) return false;
    it->second(self, arg);
    return true;
  }

 private:
  std::unordered_map<std::string, std::function<void(T&, const MessageArg&)>> handlers_;
};

}  // namespace engine
