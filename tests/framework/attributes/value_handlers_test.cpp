/*
 * Checks the handlers that carry attribute values onto a renderer's material, a mesh filter's
 * asset and a label's text, together with the mesh assets and attributes they rely on. The fixture
 * writes materials, meshes and a template as content, and Spawn turns a template into live objects
 * whose ValueHolder carries the attributes. A test then changes one of those attributes, often
 * with SetInstance from one built by Holding, and looks at the component that the handler writes
 * to. Holder and handlers are matched by tag, so the templates name DynamicsTag on both sides.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/canvas/label.h"
#include "engine/content/catalogue.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "framework/attributes/attributables.h"
#include "framework/attributes/engine_attributes.h"
#include "framework/attributes/tag.h"
#include "framework/attributes/text_attributes.h"
#include "framework/attributes/value_handlers.h"
#include "support/engine_test.h"

namespace game {
namespace {

// Adds nothing to its base; it gives content a concrete class to name in "$type", which depends on
// the DESCRIBE at the end.
class ValueHolder final : public AttributableBehaviour {
  DESCRIBED(ValueHolder);
};

// A body drawn by a renderer and its filter, a label, and the attributes that name them, under DynamicsTag.
constexpr const char* kHolder = R"({
  "name": "Holder",
  "components": [
    {"$type": "ValueHolder", "_attributes": [{"Key": {"$type": "DynamicsTag"}, "Value": [
      {"$type": "SkinnedMeshRendererAttribute", "_value": "Body"},
      {"$type": "MeshFilterAttribute", "_value": "Body"},
      {"$type": "MaterialAttribute", "_value": "materials/red"},
      {"$type": "MeshAttribute", "_value": "meshes/hat"},
      {"$type": "StringAttribute", "_value": "first"}
    ]}]},
    {"$type": "MaterialAttributeHandler", "_attributable": ".", "_tag": {"$type": "DynamicsTag"}},
    {"$type": "MeshAttributeHandler", "_attributable": ".", "_tag": {"$type": "DynamicsTag"}},
    {"$type": "SkinnedMeshAttributeHandler", "_attributable": ".", "_tag": {"$type": "DynamicsTag"}},
    {"$type": "StringAttributeHandler", "_attributable": ".", "_tag": {"$type": "DynamicsTag"}, "_text": "Caption"}
  ],
  "children": [
    {"name": "Body", "components": [{"$type": "MeshFilter"}, {"$type": "MeshRenderer", "_material": "materials/white"}]},
    {"name": "Caption", "components": [{"$type": "Rect"}, {"$type": "Label"}]}
  ]
})";

// The materials are chosen so that each step is visible: Body starts out white while its attribute
// already holds red, and the first change is to blue. A handler that applied the held value on
// enabling would turn Body red.
class ValueHandlers : public testing::EngineTest {
 protected:
  ValueHandlers() {
    folder.WriteContent("materials/white", R"({"$type": "Material"})");
    folder.WriteContent("materials/red", R"({"$type": "Material", "_color": [1, 0, 0, 1]})");
    folder.WriteContent("materials/blue", R"({"$type": "Material", "_color": [0, 0, 1, 1]})");
    // A dome with a brim: a squashed sphere on a thin cylinder, lifted and turned.
    folder.WriteContent("meshes/hat", R"({"$type": "MeshAsset", "_parts": [
      {"shape": "Sphere", "size": [0.6, 0.6, 0.6], "position": [0, 0.2, 0]},
      {"shape": "Cylinder", "size": [0.9, 0.04, 0.9], "rotation": [0, 0.7071068, 0, 0.7071068]}]})");
    folder.WriteContent("meshes/crown",
                        R"({"$type": "MeshAsset", "_parts": [{"shape": "Cone", "size": [0.5, 0.4, 0.5]}]})");
    folder.WriteContent("templates/holder", kHolder);
  }

  /// An instance of a template, in the world.
  engine::SceneObject& Spawn(const std::string& id = "templates/holder") {
    // Each call creates its own parent object, so several instances in one test do not share one.
    return engine.catalogue().Instantiate(engine.catalogue().LoadNow<engine::Template>(id),
                                          &world().CreateObject("Parent"));
  }

  /// An attribute of class A holding the asset with that id, as content makes it.
  template <typename A>
  std::shared_ptr<A> Holding(const std::string& id) {
    engine::ReadContext ctx(engine::ReadContext::Mode::Content, "probe");
    // Looks ids up in the catalogue, so the attribute ends up with the same asset object that
    // MaterialOf and MeshOf return. It is passed by address and must live until RunFixups is done.
    testing::AssetReferences references(engine.catalogue());
    ctx.references = &references;
    auto made = std::make_shared<A>();
    engine::ReadFields(*made, made->Type(), engine::Json{{"_value", id}}, ctx);
    ctx.RunFixups();
    return made;
  }

  // Tests compare the address of this result with what a component holds, which relies on LoadNow
  // giving the same object for the same id.
  engine::Material& MaterialOf(const std::string& id) { return engine.catalogue().LoadNow<engine::Material>(id); }
  engine::MeshAsset& MeshOf(const std::string& id) { return engine.catalogue().LoadNow<engine::MeshAsset>(id); }
};

// Compares the joined mesh with its parts built separately at the same sizes. Vertices are not
// merged between parts, so both the vertex and the triangle counts are plain sums.
TEST_F(ValueHandlers, MeshAssetJoinsItsPartsWhereTheyArePlaced) {
  const engine::Mesh& hat = *MeshOf("meshes/hat").GetMesh();
  const engine::Mesh sphere = engine::BuildPrimitive(engine::PrimitiveShape::Sphere, glm::vec3(0.6f), 0, 0);
  const engine::Mesh brim = engine::BuildPrimitive(engine::PrimitiveShape::Cylinder, {0.9f, 0.04f, 0.9f}, 0, 0);
  ASSERT_EQ(hat.positions.size(), sphere.positions.size() + brim.positions.size());
  EXPECT_EQ(hat.TriangleCount(), sphere.TriangleCount() + brim.TriangleCount());
  // The brim's indices follow the sphere's vertices.
  EXPECT_EQ(hat.indices[sphere.indices.size()], brim.indices[0] + sphere.positions.size());
  auto [lo, hi] = hat.Bounds();
  EXPECT_NEAR(hi.y, 0.5f, 1e-4f);  // the dome's top, lifted 0.2 m
  // The dome's lowest point: its centre at 0.2 less the radius of 0.3. The brim is only 0.04 thick
  // and lies within the dome's height, so both vertical limits come from the sphere.
  EXPECT_NEAR(lo.y, -0.1f, 1e-4f);
  // Half of the brim's 0.9; the dome alone would reach only 0.3.
  EXPECT_NEAR(hi.x, 0.45f, 1e-3f);  // the brim, turned about its own axis
}

// Filters with the same asset report the same key, and an asset's key differs from that of the
// default primitive. Clearing the asset has to restore both the primitive's key and its mesh.
TEST_F(ValueHandlers, FilterDrawsItsAssetAndSharesItsKeyWithFiltersOfTheSameAsset) {
  engine::SceneObject& a = world().CreateObject("a");
  engine::SceneObject& b = world().CreateObject("b");
  auto& filterA = a.AddComponent<engine::MeshFilter>();
  auto& filterB = b.AddComponent<engine::MeshFilter>();
  // Taken before an asset is set. It also serves for filterB below, since two untouched filters
  // have the same key.
  const std::string primitiveKey = filterA.MeshKey();
  filterA.SetMeshAsset(&MeshOf("meshes/hat"));
  filterB.SetMeshAsset(&MeshOf("meshes/hat"));
  EXPECT_EQ(filterA.GetMesh().TriangleCount(), MeshOf("meshes/hat").GetMesh()->TriangleCount());
  EXPECT_EQ(filterA.MeshKey(), filterB.MeshKey());
  EXPECT_NE(filterA.MeshKey(), primitiveKey);
  filterB.SetMeshAsset(nullptr);  // back to its box
  EXPECT_EQ(filterB.MeshKey(), primitiveKey);
  // A box has six faces of two triangles each.
  EXPECT_EQ(filterB.GetMesh().TriangleCount(), 12u);
}

// Follows three values through enabling, a change, a change while inactive, and enabling again. No
// frame is run after the first Frames(), so each expected write must have happened by the time the
// changing call returns.
TEST_F(ValueHandlers, HandlersWriteOnlyChangesAndOnlyWhileEnabled) {
  engine::SceneObject& holder = Spawn();
  Frames();
  auto& attributable = *holder.GetComponent<ValueHolder>();
  auto& renderer = *holder.Find("Body")->GetComponent<engine::MeshRenderer>();
  auto& filter = *holder.Find("Body")->GetComponent<engine::MeshFilter>();
  auto& caption = *holder.Find("Caption")->GetComponent<engine::Label>();
  auto material = attributable.GetAttribute<DynamicsTag, MaterialAttribute>();
  auto mesh = attributable.GetAttribute<DynamicsTag, MeshAttribute>();
  auto text = attributable.GetAttribute<DynamicsTag, StringAttribute>();

  // What is held at enabling is not applied, except the text, which shows at once.
  EXPECT_EQ(renderer.GetMaterial(), &MaterialOf("materials/white"));
  EXPECT_EQ(filter.GetMeshAsset(), nullptr);
  EXPECT_EQ(caption.Text(), "first");

  material->SetInstance(Holding<MaterialAttribute>("materials/blue").get());
  mesh->SetInstance(Holding<MeshAttribute>("meshes/crown").get());
  text->SetValue("second");
  EXPECT_EQ(renderer.GetMaterial(), &MaterialOf("materials/blue"));
  EXPECT_EQ(filter.GetMeshAsset(), &MeshOf("meshes/crown"));
  EXPECT_EQ(caption.Text(), "second");

  // The attributes still accept new values while the holder is inactive; it is the handlers that
  // stop passing them on. Body and Caption therefore keep what they showed last.
  holder.SetActive(false);
  material->SetInstance(Holding<MaterialAttribute>("materials/red").get());
  mesh->SetInstance(Holding<MeshAttribute>("meshes/hat").get());
  text->SetValue("third");
  EXPECT_EQ(renderer.GetMaterial(), &MaterialOf("materials/blue"));
  EXPECT_EQ(filter.GetMeshAsset(), &MeshOf("meshes/crown"));
  EXPECT_EQ(caption.Text(), "second");

  // Enabled again: the text catches up, the material and mesh wait for the next change.
  holder.SetActive(true);
  EXPECT_EQ(caption.Text(), "third");
  // The attribute holds red by now, yet the renderer stays blue until the attribute changes once
  // more.
  EXPECT_EQ(renderer.GetMaterial(), &MaterialOf("materials/blue"));
  material->SetInstance(Holding<MaterialAttribute>("materials/white").get());
  EXPECT_EQ(renderer.GetMaterial(), &MaterialOf("materials/white"));
}

// The two mistakes surface in different places: a bad slot throws out of the call that changes the
// attribute, while a missing filter is reported through the log when the handler is enabled.
TEST_F(ValueHandlers, SetUpErrorsFailLoudly) {
  // A material slot beyond the renderer's one fails the change that reaches it.
  folder.WriteContent("templates/slotted", R"({"name": "Slotted", "components": [
    {"$type": "ValueHolder", "_attributes": [{"Key": {"$type": "DynamicsTag"}, "Value": [
      {"$type": "RendererAttribute", "_value": "."}, {"$type": "MaterialAttribute"}]}]},
    {"$type": "MeshFilter"}, {"$type": "MeshRenderer"},
    {"$type": "MaterialAttributeHandler", "_attributable": ".", "_tag": {"$type": "DynamicsTag"}, "_materialIndex": 1}]})");
  engine::SceneObject& slotted = Spawn("templates/slotted");
  auto material = slotted.GetComponent<ValueHolder>()->GetAttribute<DynamicsTag, MaterialAttribute>();
  // Slots count from zero, so index 1 asks for a second one. The handler's exception passes
  // through the event and SetInstance to whoever made the change.
  EXPECT_THROW(material->SetInstance(Holding<MaterialAttribute>("materials/red").get()), std::out_of_range);
  // The template names no material, so null shows that the failed change left the renderer's only
  // slot untouched.
  EXPECT_EQ(slotted.GetComponent<engine::MeshRenderer>()->GetMaterial(), nullptr);

  // A skinned renderer must have a filter to draw: enabling over one without fails (the engine logs what an enable
  // throws).
  folder.WriteContent("templates/unskinned", R"({"name": "Unskinned", "active": false, "components": [
    {"$type": "ValueHolder", "_attributes": [{"Key": {"$type": "DynamicsTag"}, "Value": [
      {"$type": "SkinnedMeshRendererAttribute", "_value": "."}, {"$type": "MeshAttribute"}]}]},
    {"$type": "MeshRenderer"},
    {"$type": "SkinnedMeshAttributeHandler", "_attributable": ".", "_tag": {"$type": "DynamicsTag"}}]})");
  // The template is inactive, which postpones the enabling until SetActive below, when the
  // ErrorLog is already listening.
  engine::SceneObject& unskinned = Spawn("templates/unskinned");
  testing::ErrorLog log;
  unskinned.SetActive(true);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("no mesh filter"), std::string::npos);
}

// These attributes point at components of one particular hierarchy, and a copy does not carry the
// pointer along. The skinned kind also loses its class, since its copy is a plain
// RendererAttribute.
TEST_F(ValueHandlers, RendererAttributesCopyEmptyAndSkinnedOnesCopyAsPlainRenderers) {
  engine::SceneObject& holder = Spawn();
  auto& attributable = *holder.GetComponent<ValueHolder>();
  auto skinned = attributable.GetAttribute<DynamicsTag, SkinnedMeshRendererAttribute>();
  ASSERT_TRUE(skinned->Value());
  auto copy = skinned->CopyInstance();
  // Compares descriptors by address, which shows the exact class; a cast would also accept a
  // derived one.
  EXPECT_EQ(&copy->Type(), &engine::TypeOf<RendererAttribute>());
  EXPECT_FALSE(dynamic_cast<RendererAttribute&>(*copy).Value());
  // Equality is one-sided here too: the plain copy is not a skinned renderer attribute, but the
  // skinned one does count as a renderer attribute.
  EXPECT_FALSE(skinned->Equals(copy.get()));
  EXPECT_TRUE(copy->Equals(skinned.get()));
  auto filter = attributable.GetAttribute<DynamicsTag, MeshFilterAttribute>();
  EXPECT_FALSE(std::dynamic_pointer_cast<MeshFilterAttribute>(filter->CopyInstance())->Value());
}

// SetValue raises OnValueChanged alone, whereas SetInstance raises both events, and neither when
// the source names the sprite already held.
TEST(SpriteAttribute, SetValueAnnouncesOnlyTheValueAndSetInstanceSkipsTheSameSprite) {
  SpriteAttribute held, same, other;
  same.SetValue("sprites/star");
  other.SetValue("sprites/gem");
  std::vector<std::string> heard;
  // Records the announced text itself and not a fixed word, so the test also checks which value
  // was sent. The list stays outside because the test reads it directly.
  struct Ear {
    std::vector<std::string>* heard;
    void Changed(IAttribute&) { heard->push_back("changed"); }
    void Value(std::string v) { heard->push_back(v); }
  } ear{&heard};
  held.OnChanged.Subscribe(&ear, &Ear::Changed);
  held.OnValueChanged.Subscribe(&ear, &Ear::Value);
  held.SetValue("sprites/star");
  EXPECT_EQ(heard, (std::vector<std::string>{"sprites/star"}));
  // held and same both name the star, so the list stays at one entry.
  held.SetInstance(&same);
  EXPECT_EQ(heard.size(), 1u);
  held.SetInstance(&other);
  EXPECT_EQ(heard, (std::vector<std::string>{"sprites/star", "changed", "sprites/gem"}));
  EXPECT_EQ(std::dynamic_pointer_cast<SpriteAttribute>(held.CopyInstance())->Value(), "sprites/gem");
}

}  // namespace
}  // namespace game

DESCRIBE(game::ValueHolder, game::AttributableBehaviour);
