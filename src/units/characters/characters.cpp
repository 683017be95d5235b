/*
 * Indexes the character definitions by id and implements the attribute that holds a unit's
 * character id. The installer passes the configuration to the manager, whose Construct fills the
 * index before any lookup can succeed. The index holds plain pointers, so the definitions must
 * live as long as the manager is used.
 */
#include "units/characters/characters.h"

#include <stdexcept>

#include "framework/attributes/text_attributes.h"
#include "framework/database/database_manager.h"

namespace game {

void CharactersManager::Construct(CharactersConfig& charactersConfig, DatabaseManager& databaseManager) {
  _charactersConfig = &charactersConfig;
  _databaseManager = &databaseManager;
  for (const auto& data : charactersConfig.CharactersData()) {
    if (!data) continue;
    auto id = data->GetAttribute<StaticsTag, IdAttribute>();
    if (!id) continue;
    // An id attribute with no value is filed under the empty key, which GetCharacterData refuses
    // to look up. A second one would still count as a duplicate and throw.
    const std::string key = id->Value().value_or("");
    // On a taken key emplace keeps the first entry and reports false, which is what reveals the
    // duplicate.
    if (!_charactersDatas.emplace(key, data.Get()).second)
      throw std::invalid_argument("Two characters have the id \"" + key + "\"");
  }
}

CharacterData* CharactersManager::GetCharacterData(const std::string& id) const {
  if (id.empty()) return nullptr;
  auto it = _charactersDatas.find(id);
  return it == _charactersDatas.end() ? nullptr : it->second;
}

void CharactersManagerInstaller::Install(engine::Container& builder) {
  builder.Register<CharactersManager>().AsEntryPoint().WithParameter("charactersConfig", _charactersConfig.Get());
}

// The new id is stored before either notification, so a listener that reads Value() already gets
// it.
void CharacterAttribute::UpdateValue(std::string value) {
  if (!_value.empty() && _value == value) return;
  _value = std::move(value);
  TriggerChanges();
  OnValueChanged.Raise(_value);
}

void CharacterAttribute::SetInstance(const IAttribute* attribute) {
  // Null or an attribute of another class fails the cast and changes nothing. Going through
  // UpdateValue means that a copied id is announced like one that was set.
  if (auto* other = dynamic_cast<const CharacterAttribute*>(attribute)) UpdateValue(other->_value);
}

std::shared_ptr<IAttribute> CharacterAttribute::CopyInstance() const {
  auto copy = std::make_shared<CharacterAttribute>();
  copy->SetInstance(this);
  return copy;
}

}  // namespace game

DESCRIBE(game::CharacterData, game::AttributableAsset, NAMESPACE("Implementations.Characters"));
DESCRIBE(game::CharactersConfig, game::ScriptableNodeObject, EDITOR_FIELD(_charactersDatabaseKey),
         EDITOR_FIELD(_startingCharactersIds), EDITOR_FIELD(_charactersData), NAMESPACE("Implementations.Characters"));
// The parameter name must match the one the installer gives to WithParameter.
DESCRIBE(game::CharactersManager, engine::Object, NAMESPACE("Implementations.Characters"),
         INJECT(Construct, "charactersConfig"));
DESCRIBE(game::CharactersManagerInstaller, game::Installer, NAMESPACE("Implementations.Characters"),
         EDITOR_FIELD(_charactersConfig));
DESCRIBE(game::CharacterAttribute, game::IAttribute, FIELD(_value), SAVABLE("Implementations.Characters"));
