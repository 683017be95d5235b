#pragma once
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/attributes/attributable.h"
#include "ui/data/class_of.h"
#include "ui/elements/ui_element.h"

namespace game {

class ConvertersManager;

/// Shows one data record. Records are borrowed: whoever hands one in keeps it alive while the view may read
/// `LastData`. A view shows a snapshot taken at `Initialize` and does not follow later changes of the record.
class IDataView : public virtual engine::Described {
 public:
  /// The last record the view accepted; null before the first.
  virtual IData* LastData() const = 0;
  /// Replaces what the view shows with what it reads from the record; a record the view cannot show changes
  /// nothing.
  virtual void Initialize(IData* data) = 0;
};

/// Base of the UI elements that show a record.
class AbstractDataView : public UiElement, public IDataView {
  DESCRIBED(AbstractDataView);
};

/// Hands its record, null included, to each of its child views in list order.
class BaseDataContainer : public AbstractDataView {
  DESCRIBED(BaseDataContainer);

 public:
  IData* LastData() const override { return _lastData; }
  void Initialize(IData* data) override;
  std::vector<engine::Ref<AbstractDataView>>& Views() { return _views; }

 protected:
  std::vector<engine::Ref<AbstractDataView>> _views;
  IData* _lastData = nullptr;
};

/// Shows whether there is a record at all: with one, the first list is active and the second inactive; with null,
/// the other way round. Records nothing.
class ActivityView final : public AbstractDataView {
  DESCRIBED(ActivityView);

 public:
  IData* LastData() const override { return nullptr; }
  void Initialize(IData* data) override;

 private:
  std::vector<engine::Ref<engine::SceneObject>> _objectsToActivate;
  std::vector<engine::Ref<engine::SceneObject>> _objectsToDeactivate;
};

/// Converts its record into the kind its child views expect and hands the result, null included, to each of them.
class ConverterView final : public AbstractDataView {
  DESCRIBED(ConverterView);

 public:
  void Construct(ConvertersManager& convertersManager) { _convertersManager = &convertersManager; }
  /// The converted record (it belongs to the converter and is refilled by its next conversion).
  IData* LastData() const override { return _lastData; }
  /// A null record is handed on as null without asking the converters, which refuse it.
  void Initialize(IData* data) override;

 private:
  ClassOf<IData> _expectedType;
  std::vector<engine::Ref<AbstractDataView>> _views;
  ConvertersManager* _convertersManager = nullptr;
  IData* _lastData = nullptr;
};

/// Initializes each view of a list with the record, in order; gone views are skipped.
void InitializeViews(const std::vector<engine::Ref<AbstractDataView>>& views, IData* data);

}  // namespace game
