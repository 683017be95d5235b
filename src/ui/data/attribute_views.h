#pragma once
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "ui/data/data_view.h"

namespace game {

/// Base of the views that show one attribute of an attributable record; other records change nothing.
class AttributableView : public AbstractDataView {
  DESCRIBED(AttributableView);

 public:
  IData* LastData() const override { return _lastData; }
  void Initialize(IData* data) final;

 protected:
  /// Shows what the record holds; a missing attribute shows the view's empty form.
  virtual void Show(IAttributable& record) = 0;

 private:
  IData* _lastData = nullptr;
};

/// The amount under DynamicsTag as prefix, number and suffix; 0 when there is none. With `_hideSingleItem`,
/// amounts below 2 show nothing.
class AttributableAmountView final : public AttributableView {
  DESCRIBED(AttributableAmountView);

 protected:
  void Show(IAttributable& record) override;

 private:
  engine::Ref<engine::Label> _amountLabel;
  std::string _prefix;
  std::string _suffix;
  bool _hideSingleItem = false;
};

/// The large icon under StaticsTag.
class AttributableBigIconView final : public AttributableView {
  DESCRIBED(AttributableBigIconView);

 protected:
  void Show(IAttributable& record) override;

 private:
  engine::Ref<engine::Image> _image;
};

/// The description under StaticsTag.
class AttributableDescriptionView final : public AttributableView {
  DESCRIBED(AttributableDescriptionView);

 protected:
  void Show(IAttributable& record) override;

 private:
  engine::Ref<engine::Label> _descriptionText;
};

/// The name under StaticsTag.
class AttributableNameView final : public AttributableView {
  DESCRIBED(AttributableNameView);

 protected:
  void Show(IAttributable& record) override;

 private:
  engine::Ref<engine::Label> _nameText;
};

/// The short name under StaticsTag.
class AttributableShortNameView final : public AttributableView {
  DESCRIBED(AttributableShortNameView);

 protected:
  void Show(IAttributable& record) override;

 private:
  engine::Ref<engine::Label> _nameText;
};

/// The icon under StaticsTag.
class AttributableSpriteView final : public AttributableView {
  DESCRIBED(AttributableSpriteView);

 protected:
  void Show(IAttributable& record) override;

 private:
  engine::Ref<engine::Image> _image;
};

}  // namespace game
