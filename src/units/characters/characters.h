#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/injection.h"
#include "engine/core/object.h"
#include "framework/attributes/attributables.h"
#include "framework/attributes/attribute.h"
#include "framework/composition/installer.h"
#include "framework/composition/scriptable_node_object.h"

namespace game {

class DatabaseManager;

/// A look a unit can wear: its StaticsTag IdAttribute is the character id; its other tags hold the attributes copied
/// onto a unit that wears it, typically a mesh and a material under CharactersTag.
class CharacterData final : public AttributableAsset {
  DESCRIBED(CharacterData);
};

/// The character definitions. Only the list is read; the save key and the starting ids are kept for whoever saves
/// the characters a player owns.
class CharactersConfig final : public ScriptableNodeObject {
  DESCRIBED(CharactersConfig);

 public:
  const std::string& CharactersDatabaseKey() const { return _charactersDatabaseKey; }
  const std::vector<std::string>& StartingCharactersIds() const { return _startingCharactersIds; }
  const std::vector<engine::Ref<CharacterData>>& CharactersData() const { return _charactersData; }

 private:
  std::string _charactersDatabaseKey;
  std::vector<std::string> _startingCharactersIds;
  std::vector<engine::Ref<CharacterData>> _charactersData;
};

/// Looks the character definitions up by id. The index is built once and never changes; nothing is saved.
class CharactersManager final : public engine::Object, public engine::IInitializable {
  DESCRIBED(CharactersManager);

 public:
  /// Definitions without an id are left out; two with one id fail.
  void Construct(CharactersConfig& charactersConfig, DatabaseManager& databaseManager);
  void Initialize() override {}

  /// The definition with that id; null for the empty id and for an unknown one.
  CharacterData* GetCharacterData(const std::string& id) const;

 private:
  CharactersConfig* _charactersConfig = nullptr;
  DatabaseManager* _databaseManager = nullptr;
  std::unordered_map<std::string, CharacterData*> _charactersDatas;
};

/// Registers the characters manager as an entry point with its configuration as "charactersConfig".
class CharactersManagerInstaller final : public Installer {
  DESCRIBED(CharactersManagerInstaller);

 public:
  void Install(engine::Container& builder) override;

 private:
  engine::Ref<CharactersConfig> _charactersConfig;
};

/// The id of the character a unit wears, under its CharactersTag. Skips only a non-empty id equal to the held one:
/// an empty held id is always replaced and announced.
class CharacterAttribute : public Kind<CharacterAttribute, IAttribute> {
  DESCRIBED_FIELDS();

 public:
  engine::Event<std::string> OnValueChanged;

  const std::string& Value() const { return _value; }
  void SetValue(std::string value) { UpdateValue(std::move(value)); }
  void UpdateValue(std::string value);
  void SetInstance(const IAttribute* attribute) override;
  std::shared_ptr<IAttribute> CopyInstance() const override;

 private:
  std::string _value;
};

}  // namespace game
