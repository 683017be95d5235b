#pragma once
#include <memory>

#include "framework/attributes/attributable.h"
#include "presentation/audio/single_audio_player.h"

namespace game {

class AttackData;
class SimpleDamageReceiver;

/// Plays its sound each time its attributable gains an attribute of one class under a tag of one class, while
/// enabled: a gun's shot as each bullet leaves it, its reload as the reload begins. Enabling alone plays nothing, so
/// a pooled weapon that is made, warmed or put away stays quiet.
class AttributeAudioPlayer final : public SingleAudioPlayer {
  DESCRIBED(AttributeAudioPlayer);

 private:
  void Enable() override;
  void Disable() override;
  void HandleAttributeAdded(std::shared_ptr<ITag> tag, std::shared_ptr<IAttribute> attribute);

  engine::Ref<IAttributable> _attributable;
  std::shared_ptr<ITag> _tag;              // its class is the tag listened to
  std::shared_ptr<IAttribute> _attribute;  // its class is the attribute listened to
};

/// Plays its sound on each hit its damage receiver takes, while enabled.
class DamageAudioPlayer final : public SingleAudioPlayer {
  DESCRIBED(DamageAudioPlayer);

 private:
  void Enable() override;
  void Disable() override;
  void HandleDamageReceived(std::shared_ptr<AttackData> data) { Play(); }

  engine::Ref<SimpleDamageReceiver> _damageReceiver;
};

}  // namespace game
