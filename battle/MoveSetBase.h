#pragma once
// Shared rules of the species move-set components: the move-slot keys
// ("<object name> (<ClassName>)" followed by "Move1" .. "Move4" in the plain
// store), the player-side load with the species defaults, learning a move at
// a level, and the enemy's moves by level bands.
#include <array>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

class MoveList_Story;

struct SpeciesSlots {
  std::string Move1;
  std::string Move2;
  std::string Move3;
  std::string Move4;
  std::string ExtraMove;  // the move a level-up offered (Drozembom, Plisigox)
};

class MoveSetBase : public engine::Component {
 public:
  // Default move per slot 1 to 4; nullptr: the slot has no default.
  using SlotDefaults = std::array<const char*, 4>;
  // A move learnt at a level; slot 0 stands for ExtraMove.
  struct LearntMove {
    int level;
    int slot;
    const char* move;
  };
  // The four slots a set-up writes into.
  using SlotTargets = std::array<std::string*, 4>;

  // The plain-store key of slot n (1 to 4).
  std::string slotKey(int n) const;

  static std::string& slotOf(SpeciesSlots& s, int n);
  static SlotTargets ownSlots(SpeciesSlots& s);
  static SlotTargets enemySlots(MoveList_Story& ml);
  // Level 2 to 4: the first target takes `lowMove` and the others the empty
  // text (no low band when lowMove is nullptr). Level `from` to `bound`: the
  // targets take `moves`, the remaining ones the empty text. Any other level
  // changes nothing.
  static void setByLevel(int level, const char* lowMove, int from, int bound,
                         std::initializer_list<const char*> moves, const SlotTargets& targets);

 protected:
  // Reads the four slots from the store, fills each empty slot that has a
  // default and stores the slots that have one. `onSlot1Default` runs when
  // slot 1's default is applied, before anything is stored.
  void loadPlayerSlots(SpeciesSlots& s, const SlotDefaults& defaults,
                       const std::function<void()>& onSlot1Default = nullptr) const;
  // At a learning level the move goes into its slot (or ExtraMove) and a
  // slot is stored at once; every other level does nothing.
  void learnAt(SpeciesSlots& s, int lvl, std::initializer_list<LearntMove> table) const;
  // Slot 1 to 4 takes the move and is stored; any other slot does nothing.
  void replaceSlot(SpeciesSlots& s, int slot, const std::string& move) const;
  void storeSlot(SpeciesSlots& s, int n) const;
  // The scene's story turn engine, found by type when `ml` is unset.
  MoveList_Story& turnEngine(engine::Ref<MoveList_Story>& ml) const;
};
