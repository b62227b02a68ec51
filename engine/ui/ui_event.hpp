#pragma once
// A widget's event (a click, a new value): listeners called in order. Listeners a scene sets
// up are bindings: they carry a label "Component.Operation" and maybe a fixed argument, so the
// program can list what each widget does and press it by that name.

#include <algorithm>
#include <cassert>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The fixed argument a scene may give a binding; monostate for none.
using BindingArg = std::variant<std::monostate, int, float, bool, std::string>;

// "" for none, "1", "0.5", "true", or the text in double quotes.
std::string BindingArgText(const BindingArg& arg);
// Shortest text that reads back as the same float ("0.1", "3", "-2.5").
std::string FloatText(float value);

struct BindingInfo {
  std::string label;  // "GameController.EntrarCarro"
  BindingArg fixedArg;
  std::string target;  // the object a binding such as "GameObject.SetActive" acts on; empty for none
};

using ListenerId = std::uint64_t;

template <class T>
concept BindingArgType =
    std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool> || std::same_as<T, std::string>;

// The part of an event that does not depend on its arguments, for listing.
class UiEventBase {
 public:
  virtual ~UiEventBase() = default;
  // Bindings in the order they are called.
  virtual std::vector<BindingInfo> Bindings() const = 0;
  virtual bool HasBinding(std::string_view label) const = 0;
  // Listeners added by code (without a label).
  virtual int CodeListenerCount() const = 0;
};

// Bindings are called first, then the listeners added by code, each group in the order it was
// added. Invoke walks a snapshot: a listener removed during an invoke is not called if it has
// not been reached yet; one added during an invoke is first called by the next invoke.
template <class... Args>
class UiEvent final : public UiEventBase {
 public:
  using Callback = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent&) = delete;
  UiEvent& operator=(const UiEvent&) = delete;
  // Listeners of an invoke still running on this event are not called after it is gone.
  ~UiEvent() override {
    for (auto& l : listeners_) l->removed = true;
  }

  ListenerId AddListener(Callback call) { return Add({}, {}, std::move(call)); }
  // A scene binding that receives the event's own arguments (a slider's value).
  ListenerId AddBinding(std::string label, Callback call) {
    assert(!label.empty());
    return Add(std::move(label), {}, std::move(call));
  }
  // A scene binding with a fixed argument; the event's own arguments are not passed on.
  template <BindingArgType A>
  ListenerId AddBinding(std::string label, A fixedArg, std::type_identity_t<std::function<void(A)>> call) {
    assert(!label.empty());
    BindingArg stored = fixedArg;
    return Add(std::move(label), std::move(stored),
               [call = std::move(call), fixedArg = std::move(fixedArg)](Args...) { call(fixedArg); });
  }
  ListenerId AddBinding(std::string label, const char* fixedArg, std::function<void(std::string)> call) {
    return AddBinding<std::string>(std::move(label), std::string(fixedArg), std::move(call));
  }

  // Names the object a binding acts on, as an editor shows it beside the call; unknown ids are
  // ignored.
  void SetBindingTarget(ListenerId id, std::string objectName) {
    for (auto& l : listeners_)
      if (l->id == id && l->bound) l->target = std::move(objectName);
  }

  // Unknown ids are ignored.
  void RemoveListener(ListenerId id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if ((*it)->id == id) {
        (*it)->removed = true;
        listeners_.erase(it);
        return;
      }
  }
  // Removes the listeners added by code; the scene's bindings stay.
  void RemoveAllListeners() {
    std::erase_if(listeners_, [](const std::shared_ptr<Listener>& l) {
      if (l->bound) return false;
      l->removed = true;
      return true;
    });
  }

  void Invoke(Args... args) {
    const std::vector<std::shared_ptr<Listener>> snapshot = listeners_;
    for (const auto& l : snapshot)
      if (!l->removed) l->call(args...);
  }

  int ListenerCount() const { return static_cast<int>(listeners_.size()); }
  std::vector<BindingInfo> Bindings() const override {
    std::vector<BindingInfo> out;
    for (const auto& l : listeners_)
      if (l->bound) out.push_back({l->label, l->fixedArg, l->target});
    return out;
  }
  bool HasBinding(std::string_view label) const override {
    for (const auto& l : listeners_)
      if (l->bound && l->label == label) return true;
    return false;
  }
  int CodeListenerCount() const override {
    int n = 0;
    for (const auto& l : listeners_) n += l->bound ? 0 : 1;
    return n;
  }

 private:
  struct Listener {
    ListenerId id;
    bool bound;
    std::string label;
    BindingArg fixedArg;
    Callback call;
    bool removed = false;
    std::string target;
  };

  ListenerId Add(std::string label, BindingArg fixedArg, Callback call) {
    const bool bound = !label.empty();
    auto listener = std::make_shared<Listener>(Listener{++lastId_, bound, std::move(label), std::move(fixedArg),
                                                        std::move(call), false, {}});
    // A binding goes after the last binding, ahead of every code listener.
    auto at = listeners_.end();
    if (bound) at = std::find_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return !l->bound; });
    listeners_.insert(at, std::move(listener));
    return lastId_;
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace engine
