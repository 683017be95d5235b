/*
 * Tests attributes that hold a contract, built from JSON in content mode and then copied or taken
 * over with SetInstance. Copies share the contract object, and taking over a contract that is
 * already held raises no event, which ChangeCounter makes visible. The scene object attribute
 * compares by identity, while the objectification attribute compares by class.
 */
#include "framework/attributes/contract_attributes.h"

#include <gtest/gtest.h>

#include "engine/core/serialization.h"

namespace game {
namespace {

struct ChangeCounter {
  int changes = 0;
  virtual ~ChangeCounter() = default;
  void OnChanged(IAttribute&) { ++changes; }
};

/// An attribute as content would give it, with a contract naming `templateId`.
template <typename T>
std::shared_ptr<T> FromContent(const std::string& contractClass, const std::string& templateId) {
  engine::Json j = {{"$type", engine::TypeOf<T>().Name()},
                    {"_value", {{"$type", contractClass}, {"_assetReference", templateId}}}};
  engine::ReadContext ctx(engine::ReadContext::Mode::Content, "test");
  auto made = engine::CreateFromJson(j, engine::TypeOf<IAttribute>(), ctx);
  // Ownership moves from the unique result to the shared pointer. The cast gives null if another
  // class was made, which the callers check with ASSERT_TRUE.
  return std::shared_ptr<T>(dynamic_cast<T*>(made.release()));
}

TEST(ContractAttributes, CompareByIdentityAndCopiesShareTheContract) {
  auto a = FromContent<SceneObjectContractAttribute>("SceneObjectInstanceInstantiateContract", "templates/a");
  ASSERT_TRUE(a && a->Value());
  auto copy = std::dynamic_pointer_cast<SceneObjectContractAttribute>(a->CopyInstance());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Value(), a->Value());
  EXPECT_TRUE(a->Equals(a.get()));
  // Same class and same contract, but still unequal, because only the object itself counts.
  EXPECT_FALSE(a->Equals(copy.get()));

  // Taking over a different contract announces it once; the same contract object again changes nothing.
  SceneObjectContractAttribute empty;
  ChangeCounter counter;
  empty.OnChanged.Subscribe(&counter, &ChangeCounter::OnChanged);
  // Null is replaced by a's contract, which raises one event. The copy then offers the same
  // contract pointer, so the count stays at 1.
  empty.SetInstance(a.get());
  empty.SetInstance(copy.get());
  AttributableSceneObjectContractAttribute other;
  empty.SetInstance(&other);  // another class: ignored
  EXPECT_EQ(counter.changes, 1);
  EXPECT_EQ(empty.Value(), a->Value());
}

TEST(ContractAttributes, ObjectificationComparesByClassAndTakesADifferentContractOnly) {
  auto a = FromContent<ObjectificationAttribute>("SceneObjectInstantiateContract", "templates/view");
  ASSERT_TRUE(a && a->Value());
  ObjectificationAttribute b;
  ChangeCounter counter;
  b.OnChanged.Subscribe(&counter, &ChangeCounter::OnChanged);
  b.SetInstance(a.get());
  // The contract is already held, so the second call leaves the count at 1.
  b.SetInstance(a.get());
  EXPECT_EQ(counter.changes, 1);
  auto copy = a->CopyInstance();
  EXPECT_TRUE(a->Equals(copy.get()));
  // Objects that compare equal need the same hash, or a hashed lookup would miss them.
  EXPECT_EQ(a->Hash(), copy->Hash());
  EXPECT_EQ(std::dynamic_pointer_cast<ObjectificationAttribute>(copy)->Value(), a->Value());
}

}  // namespace
}  // namespace game
