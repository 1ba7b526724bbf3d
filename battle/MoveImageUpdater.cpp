#include "battle/MoveImageUpdater.h"

#include "battle/MoveList_Story.h"

void MoveImageUpdater::UpdateImageTypes() {
  // TODO
}

engine::Sprite* MoveImageUpdater::SpriteReturner(const std::string& move) {
  return Default;  // TODO
}

void MoveImageUpdater::UpdateCraftIMG() {
  // TODO
}

void MoveImageUpdater::Describe(engine::ClassDef<MoveImageUpdater>& d) {
  d.field("One", &MoveImageUpdater::One)
      .field("Two", &MoveImageUpdater::Two)
      .field("Three", &MoveImageUpdater::Three)
      .field("Four", &MoveImageUpdater::Four)
      .field("Fire", &MoveImageUpdater::Fire)
      .field("Water", &MoveImageUpdater::Water)
      .field("Normal", &MoveImageUpdater::Normal)
      .field("Grass", &MoveImageUpdater::Grass)
      .field("Physic", &MoveImageUpdater::Physic)
      .field("Electric", &MoveImageUpdater::Electric)
      .field("Poison", &MoveImageUpdater::Poison)
      .field("Dark", &MoveImageUpdater::Dark)
      .field("Dragon", &MoveImageUpdater::Dragon)
      .field("Ghost", &MoveImageUpdater::Ghost)
      .field("Rock", &MoveImageUpdater::Rock)
      .field("Ground", &MoveImageUpdater::Ground)
      .field("Metal", &MoveImageUpdater::Metal)
      .field("Bug", &MoveImageUpdater::Bug)
      .field("Fighting", &MoveImageUpdater::Fighting)
      .field("Flying", &MoveImageUpdater::Flying)
      .field("Ice", &MoveImageUpdater::Ice)
      .field("Default", &MoveImageUpdater::Default)
      .field("ml", &MoveImageUpdater::ml);
  d.method("UpdateImageTypes", &MoveImageUpdater::UpdateImageTypes);
}

ENGINE_REGISTER(MoveImageUpdater)
