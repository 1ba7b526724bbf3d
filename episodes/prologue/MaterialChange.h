#pragma once
// Swaps the materials of the water creature's meshes to one capture material
// and back. At start it collects the untagged mesh objects below it (all but
// the one named "Charge") with each one's own material.
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MaterialChange : public engine::Component {
  ENGINE_COMPONENT(MaterialChange)
 public:
  // The meshes to swap, depth first.
  std::vector<engine::Ref<engine::Object>> tag_targets;
  // Each target's own material, at the target's index.
  std::vector<engine::Material*> mat_targets;
  // The capture material.
  engine::Material* goalMat = nullptr;

  // Collects the targets and saves their materials.
  void Start() override;
  // Every target wears the capture material.
  void ChangeMaterials();
  // Every target gets its saved material back.
  void RevertMaterials();

  static void Describe(engine::ClassDef<MaterialChange>& d);
};
