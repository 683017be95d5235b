/*
 * Turns a text such as "EquipmentsCheat.UnequipItem SLOT" into a call on the game's services. One
 * static table pairs a command's name, parameters and description with a lambda, and Check, Help
 * and Run all read it, so a new entry needs no change elsewhere. Check looks only at form: the
 * name, the word count and whole numbers. Run checks again, then calls the lambda, which looks up
 * the names it was given and answers with what is missing, or with empty text. Commands that need
 * a cheat object build a new one, so no target carries over to the next command.
 */
#include "devtools/cheats/cheat_commands.h"

#include <charconv>
#include <functional>
#include <memory>
#include <sstream>

#include <fmt/format.h>

#include "devtools/cheats/cases_drop_tester.h"
#include "devtools/cheats/equipments_cheat.h"
#include "devtools/cheats/inventory_cheat.h"
#include "economy/equipment/equipment_attributes.h"
#include "economy/inventories/inventories_manager.h"
#include "economy/items/item_attributes.h"
#include "economy/items/items_manager.h"
#include "economy/upgrades/upgrade_manager.h"
#include "engine/core/log.h"
#include "match/weapons/weapon_id.h"
#include "progression/levels/weapons_manager.h"

namespace game {
namespace {

using Arguments = std::vector<std::string>;
/// Runs a checked command; answers what it found missing, or nothing.
using Action = std::function<std::string(engine::Resolver&, const Arguments&)>;

// The lambda reads its arguments by position, so the parameter list must be as long as the highest
// index it uses. A parameter that it converts with Number must be spelled exactly AMOUNT, because
// Check tests only that name for a number.
struct Command {
  std::string name;
  Arguments parameters;  // upper case; AMOUNT is a whole number
  std::string description;
  Action run;
};

// Accepts the text only when the whole of it is one int32_t. "-5" gives -5; "12x" stops before the
// end, "5000000000" is out of range, and both give nullopt, as do an empty text and a leading plus
// sign.
std::optional<int32_t> Number(const std::string& text) {
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Splits at white space and drops repeated blanks. There is no quoting, so an argument cannot
// contain a space.
Arguments Split(const std::string& text) {
  Arguments words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The caller owns the new object. Inject must run before any cheat method that uses a service,
// since the service pointers start as null.
template <typename T>
std::unique_ptr<T> Made(engine::Resolver& resolver) {
  auto cheat = std::make_unique<T>();
  resolver.Inject(*cheat);
  return cheat;
}

/// The inventory cheat aimed at an existing inventory and a configured item.
std::string AimInventory(engine::Resolver& resolver, const Arguments& a, InventoryCheat& cheat) {
  // Both names are looked up before SetTarget, so an unknown one ends the command before the cheat
  // is aimed. When both are wrong, only the inventory is reported.
  if (!resolver.Get<InventoriesManager>()->GetItems(a[0])) return "no inventory named " + a[0];
  if (!resolver.Get<ItemsManager>()->GetItemData(a[1])) return "no item named " + a[1];
  cheat.SetTarget(a[0], a[1]);
  return {};
}

/// A new slot attribute of the described equipment class.
std::shared_ptr<EquipmentAttribute> Slot(const std::string& name) {
  const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
  // This test also makes the cast below succeed. On an unrelated class the cast would give null
  // after release() had already given up ownership, and the created object would leak.
  if (!type || !type->IsA(engine::TypeOf<EquipmentAttribute>())) return nullptr;
  return std::shared_ptr<EquipmentAttribute>(dynamic_cast<EquipmentAttribute*>(type->Create().release()));
}

// Shared by the three slot commands, which differ only in the member function passed as step. Only
// EquipItem has a second argument; for the other two a.size() is 1 and the target item is the
// empty text.
std::string RunEquipment(engine::Resolver& resolver, const Arguments& a, void (EquipmentsCheat::*step)()) {
  auto slot = Slot(a[0]);
  if (!slot) return "no equipment slot class named " + a[0];
  auto cheat = Made<EquipmentsCheat>(resolver);
  cheat->SetTarget(slot, a.size() > 1 ? a[1] : std::string());
  ((*cheat).*step)();
  return {};
}

// Built on the first call and kept until the program ends, so the pointers that Find returns into
// it stay valid. Help lists the commands in this order.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"InventoryCheat.AddItem",
       {"INVENTORY", "ITEM", "AMOUNT"},
       "adds the amount of an item to an inventory",
       [](engine::Resolver& r, const Arguments& a) {
         auto cheat = Made<InventoryCheat>(r);
         std::string missing = AimInventory(r, a, *cheat);
         // Check has already parsed this word as a number, so the optional holds a value here.
         if (missing.empty()) cheat->AddItem(*Number(a[2]));
         return missing;
       }},
      {"InventoryCheat.RemoveItem",
       {"INVENTORY", "ITEM", "AMOUNT"},
       "removes the amount, or nothing when less is held",
       [](engine::Resolver& r, const Arguments& a) {
         auto cheat = Made<InventoryCheat>(r);
         std::string missing = AimInventory(r, a, *cheat);
         if (missing.empty()) cheat->RemoveItem(*Number(a[2]));
         return missing;
       }},
      {"InventoryCheat.GetItems",
       {"INVENTORY"},
       "logs every item of an inventory with its amount",
       [](engine::Resolver& r, const Arguments& a) -> std::string {
         // The temporary cheat is destroyed at the end of this statement. The pointer stays usable
         // because the items belong to the inventories manager.
         InventoryItems* items = Made<InventoryCheat>(r)->GetItems(a[0]);
         if (!items) return "no inventory named " + a[0];
         std::string line = a[0] + ":";
         // Builds one line such as "Main: coin 5 gem 2". An entry with no item object is still
         // listed, with the amount 0.
         for (const auto& [id, item] : *items) line += fmt::format(" {} {}", id, item ? item->Amount() : 0);
         engine::Log::Info(line);
         return {};
       }},
      {"EquipmentsCheat.EquipItem",
       {"SLOT", "ITEM"},
       "equips an owned item in the slot of that class",
       [](engine::Resolver& r, const Arguments& a) { return RunEquipment(r, a, &EquipmentsCheat::EquipItem); }},
      {"EquipmentsCheat.UnequipItem",
       {"SLOT"},
       "empties the slot of that class",
       [](engine::Resolver& r, const Arguments& a) { return RunEquipment(r, a, &EquipmentsCheat::UnequipItem); }},
      {"EquipmentsCheat.LogEquippedItem",
       {"SLOT"},
       "logs the item equipped in the slot of that class",
       [](engine::Resolver& r, const Arguments& a) { return RunEquipment(r, a, &EquipmentsCheat::LogEquippedItem); }},
      {"EquipmentsCheat.GetOwnedItemsIds",
       {},
       "logs the ids of the items that can be equipped",
       [](engine::Resolver& r, const Arguments&) -> std::string {
         std::string line = "Owned:";
         // The ids come back by value, so the loop has its own list and does not depend on the
         // temporary cheat. The list opens with an empty text, which is skipped here.
         for (const std::string& id : Made<EquipmentsCheat>(r)->GetOwnedItemsIds())
           if (!id.empty()) line += " " + id;
         engine::Log::Info(line);
         return {};
       }},
      {"CasesDropTester.GetDropCandidates",
       {},
       "logs each case's rarity rows: weight, multiplier, drops counted",
       [](engine::Resolver& r, const Arguments&) -> std::string {
         auto tester = Made<CasesDropTester>(r);
         // Rows that are null or have no id are skipped, because the rarity name is read from the
         // id's type. The names logged here are the ones that SetDropsAmount accepts as CASE and
         // RARITY.
         for (const auto& [caseId, rows] : tester->DropCandidates())
           for (const auto& row : rows)
             if (row && row->Id())
               engine::Log::Info(fmt::format("{} {}: weight {} x {}, {} drops", caseId, row->Id()->Type().Name(),
                                             row->Weight(), row->WeightMultiplier(), row->DropsAmount()));
         return {};
       }},
      {"CasesDropTester.SetDropsAmount",
       {"CASE", "RARITY", "AMOUNT"},
       "sets the drops counted for a rarity row of a case, and saves",
       [](engine::Resolver& r, const Arguments& a) -> std::string {
         auto tester = Made<CasesDropTester>(r);
         auto* rows = tester->DropCandidates().Find(a[0]);
         if (!rows) return "no case named " + a[0];
         for (const auto& row : *rows) {
           // RARITY is compared with the type name of the row's id and must match it exactly,
           // including case.
           if (!row || !row->Id() || row->Id()->Type().Name() != a[1]) continue;
           row->SetDropsAmount(*Number(a[2]));
           // Saves after the change, so the new count is in what gets written. The return ends the
           // search at the first matching row; later rows of the same rarity keep their counts.
           tester->Save();
           return {};
         }
         return "case " + a[0] + " has no rarity row " + a[1];
       }},
      {"UpgradeCheat.Upgrade",
       {"TRACK"},
       "buys the next level of an upgrade track with its prices, and logs the level reached",
       [](engine::Resolver& r, const Arguments& a) -> std::string {
         UpgradeManager* upgrades = r.Get<UpgradeManager>();
         if (!upgrades) return "no upgrade manager";
         // This first lookup checks the track name and keeps the present level, which is what gets
         // logged when the upgrade is refused.
         UpgradeData* reached = upgrades->GetUpgradeData(a[0]);
         if (!reached) return "no upgrade track named " + a[0];
         // A level that cannot be bought (the last, or its prices not held) leaves the track where it is.
         if (upgrades->TryUpgrade(a[0])) reached = upgrades->GetUpgradeData(a[0]);
         engine::Log::Info(fmt::format("[Cheat] upgrade {}: {}", a[0], reached ? reached->Id() : std::string()));
         return {};
       }},
      {"WeaponsCheat.SelectWeapon",
       {"WEAPON"},
       "selects the match weapon (Pistol, Minigun or Shotgun) for the next duel",
       [](engine::Resolver& r, const Arguments& a) -> std::string {
         WeaponsManager* weapons = r.Get<WeaponsManager>();
         if (!weapons) return "no weapons manager";
         // Goes through the names registered for the enum, so the argument must be spelled as it
         // is there, including case.
         for (const auto& [id, name] : engine::EnumNames<WeaponId>::kValues)
           if (a[0] == name) {
             weapons->SelectWeapon(id);
             return {};
           }
         return "no weapon named " + a[0];
       }},
  };
  return commands;
}

// Compares whole names, case included, and gives null for an unknown one.
const Command* Find(const std::string& name) {
  for (const Command& command : Commands())
    if (command.name == name) return &command;
  return nullptr;
}

// Gives for example "InventoryCheat.AddItem INVENTORY ITEM AMOUNT". Check shows it when the word
// count is wrong, and Help shows it for each command.
std::string Usage(const Command& command) {
  std::string usage = command.name;
  for (const std::string& parameter : command.parameters) usage += " " + parameter;
  return usage;
}

}  // namespace

std::string CheatCommands::Check(const std::string& text) {
  const Arguments words = Split(text);
  if (words.empty()) return "an empty cheat";
  const Command* command = Find(words[0]);
  if (!command) return "unknown cheat " + words[0];
  // The empty text was turned away above, so the subtraction cannot wrap below zero. Too many
  // words fail just as too few do.
  if (words.size() - 1 != command->parameters.size()) return "usage: " + Usage(*command);
  // Words are shifted by one against the parameters because words[0] is the command name: for
  // AddItem, AMOUNT is parameter 2 and is read from words[3].
  for (size_t i = 0; i < command->parameters.size(); ++i)
    if (command->parameters[i] == "AMOUNT" && !Number(words[i + 1]))
      return fmt::format("{}: AMOUNT must be a whole number, not {}", command->name, words[i + 1]);
  return {};
}

// A command takes two lines here: its usage indented by two spaces, then its description indented
// by six.
std::string CheatCommands::Help() {
  std::string help;
  for (const Command& command : Commands()) help += "  " + Usage(command) + "\n      " + command.description + "\n";
  return help;
}

void CheatCommands::Run(engine::Resolver& resolver, const std::vector<std::string>& commands) {
  for (const std::string& text : commands) {
    // Run does its own check because the lambdas index their arguments and dereference Number
    // without testing. A command that fails is logged and skipped, and the ones after it still
    // run.
    if (std::string wrong = Check(text); !wrong.empty()) {
      engine::Log::Error("[Cheat] " + wrong);
      continue;
    }
    Arguments words = Split(text);
    // Check has just found this name, so Find does not return null.
    const Command& command = *Find(words[0]);
    // With the name removed, a[0] in the lambda is the first parameter.
    words.erase(words.begin());
    if (std::string missing = command.run(resolver, words); !missing.empty())
      engine::Log::Error(fmt::format("[Cheat] {}: {}; nothing changed", command.name, missing));
    else
      engine::Log::Info("[Cheat] " + text);
  }
}

}  // namespace game
