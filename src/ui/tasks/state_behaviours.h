#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/codec.h"
#include "ui/behaviours/behaviour.h"

namespace game {

/// One step per state of an enumeration, in content an object with one member per state name. A state may be left
/// out; a view that meets it then runs nothing.
template <typename State>
struct StateBehaviours {
  std::vector<std::pair<State, BehaviourPtr>> entries;

  IBehaviour* Find(State state) const {
    for (const auto& [key, behaviour] : entries)
      if (key == state) return behaviour.get();
    return nullptr;
  }
  /// Resets every step for a new run, in map order.
  void InitializeAll() const {
    for (const auto& entry : entries)
      if (entry.second) entry.second->Initialize(nullptr);
  }
  void InjectAll(engine::Resolver& resolver) const {
    for (const auto& entry : entries)
      if (entry.second) resolver.Inject(*entry.second);
  }
  /// Starts the state's step without waiting for it.
  void Run(State state) const {
    if (IBehaviour* behaviour = Find(state)) behaviour->Execute();
  }
};

}  // namespace game

template <typename State>
struct engine::Codec<game::StateBehaviours<State>> {
  static void Read(const Json& j, game::StateBehaviours<State>& map, ReadContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected an object with one member per state");
    map.entries.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      ReadContext::Step step(ctx, it.key());
      State state{};
      ReadValue(Json(it.key()), state, ctx);
      if (map.Find(state)) ctx.Fail("this state is already in the map");
      auto& entry = map.entries.emplace_back(state, nullptr);
      ReadValue(it.value(), entry.second, ctx);
    }
  }
  static Json Write(const game::StateBehaviours<State>& map, WriteContext& ctx) {
    Json j = Json::object();
    for (const auto& [state, behaviour] : map.entries)
      j[WriteValue(state, ctx).template get<std::string>()] = WriteValue(behaviour, ctx);
    return j;
  }
  static std::string Name() { return "Dictionary<" + Codec<State>::Name() + ", IBehaviour>"; }
};
