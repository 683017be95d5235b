#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "ui/data/attribute_views.h"

namespace game {

/// The rarity under StaticsTag as a colour on an image and a word on a label: common, rare or epic. A record without
/// a rarity shows as common.
class RarityView final : public AttributableView {
  DESCRIBED(RarityView);

 protected:
  void Show(IAttributable& record) override;

 private:
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Label> _label;
  glm::vec4 _commonColour{0.36f, 0.62f, 0.98f, 1};
  glm::vec4 _rareColour{0.62f, 0.4f, 0.95f, 1};
  glm::vec4 _epicColour{1, 0.7f, 0.16f, 1};
  std::string _commonText = "Common";
  std::string _rareText = "Rare";
  std::string _epicText = "Epic";
};

}  // namespace game
