#pragma once
// The move-set component of a species, registered under the species' name
// (a scene's "Zadeshish" component is this class configured by the
// Zadeshish row of species::moveSets()). The species' four move slots are
// kept once per species and side, shared by every instance of that side for
// the whole run, in the world's class state so that each world starts with
// empty slots. An instance on an enemy-side model (one with `enemy` set, or
// with an enemy stat record) keeps the enemy side's slots, so that an enemy
// model never changes the moves of the player's creature of its species.
//
// On the player's side the set-up loads the slots from the plain store under
// "<object name> (<species>)Move1" .. "Move4", fills empty slots that have a
// default and stores those back; "Grow" learns a move at fixed levels. On an
// enemy model (`enemy`) the set-up writes the enemy's moves by level instead.
#include <span>
#include <string>
#include <string_view>

#include "battle/species/MoveSets.h"
#include "creatures/EnemyQuorvet.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MoveList_Story;

namespace engine {
class World;
}  // namespace engine

// A species' slots; an empty slot is the empty text.
struct MoveSlots {
  std::string Move1;
  std::string Move2;
  std::string Move3;
  std::string Move4;
  std::string ExtraMove;  // the move a level-up offered (species that offer moves)
};

class TableMoveSet : public engine::Component {
  ENGINE_VARIANT_COMPONENT(TableMoveSet)
 public:
  TableMoveSet(const engine::ClassInfo& variant, const species::MoveSetRow& row);

  bool enemy = false;  // scene data, for species with an enemy branch
  engine::Ref<EnemyQuorvet> EP;
  engine::Ref<MoveList_Story> ml;

  const species::MoveSetRow& row() const { return row_; }
  // The slots of this instance's side.
  MoveSlots& slots() const;
  // This instance sits on an enemy-side model.
  bool enemySide() const;

  void Awake() override;
  void Start() override;
  // At a learning level: learns (or offers) the move and stores its slot.
  void Grow(int lvl);
  // The enemy's moves by its level.
  void CheckEnemyMoves();
  // Species that offer moves: slot 1 to 4 takes the move and is stored; any
  // other slot (or species) does nothing.
  void ReplaceMove(int slot, const std::string& move);
  // On an enemy-side model: the set-up again, for the creature a battle has
  // just bound to this model (its level is now the battle's).
  void SetUpForBattle();

  // The store key of slot n (1 to 4).
  std::string slotKey(int n) const;

  // The class-wide slots of a species in a world, the player side's or the
  // enemy side's; throws std::invalid_argument for a name without a move set.
  static MoveSlots& slotsOf(engine::World& world, std::string_view species, bool enemySide = false);
  // The component class registered under the species' name; throws
  // std::invalid_argument for a name without a move set.
  static const engine::ClassInfo& classOf(std::string_view species);
  // One class a row, for the registry.
  static std::span<const engine::ClassInfo* const> classes();

  static void DescribeVariant(engine::ClassDef<TableMoveSet>& d, const species::MoveSetRow& row);

 private:
  // The set-up the row names: the player-side load, or the enemy set-up.
  void setUp();
  void loadPlayerSlots();
  void storeSlot(int n) const;
  MoveList_Story& turnEngine();

  const species::MoveSetRow& row_;
};
