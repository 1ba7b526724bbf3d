#include "battle/Trainer.h"

#include "battle/MoveList_Story.h"

void Trainer::Awake() {
  // TODO
}

void Trainer::Update() {
  // TODO
}

void Trainer::OnTriggerEnter(engine::Collider& other) {
  // TODO
}

engine::Seq Trainer::Caught() {
  co_return;  // TODO
}

void Trainer::CheckDastro() {
  // TODO
}

void Trainer::Describe(engine::ClassDef<Trainer>& d) {
  d.field("head", &Trainer::head)
      .field("LoseTrigger", &Trainer::LoseTrigger)
      .field("GoldAmount", &Trainer::GoldAmount)
      .field("CatchPhrase", &Trainer::CatchPhrase)
      .field("SaltyPhrase", &Trainer::SaltyPhrase)
      .field("Name", &Trainer::Name)
      .field("EnemySlot1", &Trainer::EnemySlot1)
      .field("EnemySlot2", &Trainer::EnemySlot2)
      .field("EnemySlot3", &Trainer::EnemySlot3)
      .field("EnemySlot4", &Trainer::EnemySlot4)
      .field("EnemySlot5", &Trainer::EnemySlot5)
      .field("EnemySlot6", &Trainer::EnemySlot6)
      .field("Slot1Level", &Trainer::Slot1Level)
      .field("Slot2Level", &Trainer::Slot2Level)
      .field("Slot3Level", &Trainer::Slot3Level)
      .field("Slot4Level", &Trainer::Slot4Level)
      .field("Slot5Level", &Trainer::Slot5Level)
      .field("Slot6Level", &Trainer::Slot6Level)
      .field("GymLeader", &Trainer::GymLeader)
      .field("Static", &Trainer::Static)
      .field("A", &Trainer::A)
      .field("LeaderName", &Trainer::LeaderName);
  d.method("Caught", &Trainer::Caught).method("CheckDastro", &Trainer::CheckDastro);
}

ENGINE_REGISTER(Trainer)
