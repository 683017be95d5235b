#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "ui/behaviours/behaviour.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// One entry of a setter step: a target and the value it gets. Content writes the entries as a map would,
/// {"Key": target, "Value": value}, since the content's maps are keyed by texts.
#define DUEL_SETTER_ENTRY(Name, Target, ValueType, Default) \
  class Name final : public engine::Described {             \
    DESCRIBED(Name);                                        \
                                                            \
   public:                                                  \
    engine::Ref<Target> Key;                                \
    ValueType Value = Default;                              \
  }
DUEL_SETTER_ENTRY(ImageColour, engine::Image, glm::vec4, glm::vec4(1));
DUEL_SETTER_ENTRY(ImageSprite, engine::Image, std::string, std::string());
DUEL_SETTER_ENTRY(TextColour, engine::Label, glm::vec4, glm::vec4(1));
DUEL_SETTER_ENTRY(TextValue, engine::Label, std::string, std::string());
#undef DUEL_SETTER_ENTRY

/// Applies every entry of its list, in order, in one go; an interrupt before the run applies them too.
template <typename Entry>
class SetValuesBehaviour : public Behaviour {
 public:
  void Initialize(IData*) override { _isExecuted = false; }
  engine::Async<> Execute() override {
    Apply();
    return engine::Async<>::Completed();
  }
  void Interrupt() override { Apply(); }

 protected:
  virtual void Set(const Entry& entry) = 0;
  virtual const std::vector<Entry>& Entries() const = 0;

 private:
  void Apply() {
    if (_isExecuted) return;
    for (const Entry& entry : Entries()) Set(entry);
    _isExecuted = true;
  }
};

/// Tints images.
class SetImagesColorBehaviour final : public SetValuesBehaviour<ImageColour> {
  DESCRIBED(SetImagesColorBehaviour);

 private:
  void Set(const ImageColour& entry) override;
  const std::vector<ImageColour>& Entries() const override { return _imagesColor; }
  std::vector<ImageColour> _imagesColor;
};

/// Gives images other pictures (sprite ids).
class SetImagesSpriteBehaviour final : public SetValuesBehaviour<ImageSprite> {
  DESCRIBED(SetImagesSpriteBehaviour);

 private:
  void Set(const ImageSprite& entry) override;
  const std::vector<ImageSprite>& Entries() const override { return _imagesSprite; }
  std::vector<ImageSprite> _imagesSprite;
};

/// Colours labels.
class SetTextsColorBehaviour final : public SetValuesBehaviour<TextColour> {
  DESCRIBED(SetTextsColorBehaviour);

 private:
  void Set(const TextColour& entry) override;
  const std::vector<TextColour>& Entries() const override { return _textsColor; }
  std::vector<TextColour> _textsColor;
};

/// Sets labels' texts.
class SetTextsValueBehaviour final : public SetValuesBehaviour<TextValue> {
  DESCRIBED(SetTextsValueBehaviour);

 private:
  void Set(const TextValue& entry) override;
  const std::vector<TextValue>& Entries() const override { return _textsValue; }
  std::vector<TextValue> _textsValue;
};

}  // namespace game
