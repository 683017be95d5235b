/*
 * Exercises the equipment manager together with the inventory it marks and the save file it
 * writes. Equipping changes the slot's id, puts a selected mark on the inventory item and raises
 * events, so the tests compare all three. Each test calls Start itself, which lets some of them
 * choose another config or place a save file first. Writes are delayed, so time must be stepped
 * before the file is read; Restart does that on its own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "economy/equipment/equipment_fixture.h"
#include "economy/items/item.h"
#include "framework/attributes/marker_attributes.h"

namespace game::testing {
namespace {

class EquipmentsManagerTest : public EquipmentTest {
 protected:
  /// Records the manager's events, as "equipped", "unequipped" and "changed" with the slot's id.
  void Record() {
    // The id is copied into the text when the event fires, so the list shows what the slot held at
    // that moment, with "-" for an empty one. Subscriptions belong to the running manager, so
    // Start has to come first.
    auto record = [this](const char* name) {
      return EquipmentsManager::SlotEvent::Handler::FromFunction([this, name](std::shared_ptr<EquipmentAttribute> s) {
        events.push_back(std::string(name) + " " + s->Value().value_or("-"));
      });
    };
    equipments().OnItemEquipped.Subscribe(record("equipped"));
    equipments().OnItemUnequipped.Subscribe(record("unequipped"));
    equipments().OnEquipmentChanged.Subscribe(record("changed"));
  }
  // The mark is the mere presence of an attribute on the item. The id must be in the inventory,
  // since the item is used without a null check.
  bool Selected(const std::string& id) {
    return inventories().GetItem(id)->ContainAttribute<DynamicsTag, SelectedStatusAttribute>();
  }
  std::optional<std::string> MainWeapon() {
    return equipments().GetSlot(engine::TypeOf<MainWeaponAttribute>())->Value();
  }
  /// The saved slots: each one's class and id.
  std::vector<std::pair<std::string, engine::Json>> Saved() {
    // The delayed write must have landed before this is called. Ids stay as JSON values because an
    // empty slot is saved as null, and the order is that of the file.
    std::vector<std::pair<std::string, engine::Json>> slots;
    const engine::Json saved = engine::Json::parse(*File("Equipments.database"));
    for (const auto& slot : saved["$values"]) slots.emplace_back(slot["$type"], slot["_value"]);
    return slots;
  }
  std::vector<std::string> events;
};

TEST_F(EquipmentsManagerTest, EquipMarksTheItemAfterAFullUnequipAndUnequipRestoresTheDefault) {
  Start();
  Record();
  equipments().EquipItem<MainWeaponAttribute>("compass");
  // One equip gives two pairs: the slot is first unequipped, which falls back to its default
  // "map", and only then takes the compass.
  EXPECT_EQ(events, (std::vector<std::string>{"unequipped map", "changed map", "equipped compass", "changed compass"}));
  EXPECT_TRUE(Selected("compass"));
  EXPECT_EQ(equipments().GetEquippedItemId<MainWeaponAttribute>(), "compass");

  // One item per slot: equipping the map takes the mark off the compass.
  equipments().EquipItem<MainWeaponAttribute>("map");
  EXPECT_TRUE(Selected("map"));
  EXPECT_FALSE(Selected("compass"));

  // The manager goes by slot class and ownership, not by the kind of item, so a compass can fill
  // the armour slot here.
  equipments().EquipItem<ArmorAttribute>("compass");
  EXPECT_TRUE(Selected("compass"));
  events.clear();
  equipments().UnequipItem<ArmorAttribute>();
  EXPECT_FALSE(equipments().GetSlot(engine::TypeOf<ArmorAttribute>())->Value());  // the default: empty
  EXPECT_FALSE(Selected("compass"));
  EXPECT_TRUE(Selected("map"));
  // The slot is already back at its default when "unequipped" fires, so the event carries the
  // empty value and not "compass".
  EXPECT_EQ(events, (std::vector<std::string>{"unequipped -", "changed -"}));
  EXPECT_EQ(equipments().GetEquippedItemId<ArmorAttribute>(), "");
}

TEST_F(EquipmentsManagerTest, ItemsNotOwnedAndClassesWithoutASlotAreRefused) {
  Start();
  Record();
  equipments().EquipItem<MainWeaponAttribute>("rock");  // defined, but not in the inventory
  equipments().EquipItem<HelmetAttribute>("compass");   // no helmet slot
  equipments().UnequipItem<HelmetAttribute>();
  // A slot class is matched exactly: the garment base is not the armour slot.
  equipments().EquipItem(engine::TypeOf<GarmentAttribute>(), "compass");
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(MainWeapon(), "map");
  EXPECT_FALSE(Selected("compass"));
  EXPECT_EQ(equipments().GetEquippedItem<HelmetAttribute>(), nullptr);
}

TEST_F(EquipmentsManagerTest, AnItemMissingFromTheEquipmentInventoryChangesNothing) {
  Start("configs/equipments_wardrobe");
  Record();
  equipments().EquipItem<MainWeaponAttribute>("compass");  // owned, but the wardrobe has no record of it
  // The lookup has to fail before the old item is taken off; otherwise "unequipped map" would be
  // recorded.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(MainWeapon(), "map");
}

TEST_F(EquipmentsManagerTest, TheSelectedMarkSurvivesARestart) {
  Start();
  equipments().EquipItem<MainWeaponAttribute>("compass");
  Restart();
  EXPECT_TRUE(Selected("compass"));
  EXPECT_FALSE(Selected("map"));
  // Taking the mark off must be saved too, or the next run would bring it back.
  equipments().UnequipItem<MainWeaponAttribute>();
  Restart();
  EXPECT_FALSE(Selected("compass"));
}

TEST_F(EquipmentsManagerTest, SlotsSurviveARestart) {
  Start();
  // Nothing was changed in this run, yet a file is expected. The empty armour slot is written as
  // null and not left out.
  Step(12);
  // The first start hands the defaults to the save.
  EXPECT_EQ(Saved(), (std::vector<std::pair<std::string, engine::Json>>{
                         {"Implementations.Equipments.MainWeaponAttribute, Game", "map"},
                         {"Implementations.Equipments.ArmorAttribute, Game", nullptr}}));
  equipments().EquipItem<MainWeaponAttribute>("compass");
  equipments().EquipItem<ArmorAttribute>("map");
  Restart();
  EXPECT_EQ(MainWeapon(), "compass");
  EXPECT_EQ(equipments().GetSlot(engine::TypeOf<ArmorAttribute>())->Value(), "map");
  EXPECT_EQ(equipments().GetEquippedItemId<MainWeaponAttribute>(), "compass");
}

TEST_F(EquipmentsManagerTest, ASavedEmptySlotReplacesItsDefaultAndUnknownClassesAreDropped) {
  // The file has to be in place before Start, because the slots are loaded while the container is
  // built.
  engine::FileWriter::WriteNow((dataDir / "Equipments.database").string(), R"({"$type": "List<IAttribute>, Game",
    "$values": [{"$type": "Implementations.Equipments.HelmetAttribute, Game", "_value": "compass"},
                {"$type": "Implementations.Equipments.MainWeaponAttribute, Game", "_value": null}]})");
  Start();
  EXPECT_FALSE(MainWeapon());
  EXPECT_EQ(equipments().GetSlot(engine::TypeOf<HelmetAttribute>()), nullptr);
  // The two slots are the main weapon and the armour. The config decides which slots exist: the
  // saved helmet adds none, and the armour stays although the save does not mention it.
  EXPECT_EQ(equipments().Slots().size(), 2u);
}

TEST_F(EquipmentsManagerTest, ADamagedSaveIsSetAsideAndTheDefaultsApply) {
  engine::FileWriter::WriteNow((dataDir / "Equipments.database").string(), R"({"$type": "List<IAttri)");
  // The log must exist before Start, since the error is reported during loading.
  ErrorLog errors;
  Start();
  EXPECT_EQ(MainWeapon(), "map");
  EXPECT_TRUE(std::filesystem::exists(dataDir / "Equipments.database.damaged"));
  EXPECT_EQ(errors.lines.size(), 1u);
  // After the delay a fresh, readable save with the defaults stands under the usual name.
  Step(12);
  EXPECT_EQ(Saved().at(0).second, "map");
}

}  // namespace
}  // namespace game::testing
