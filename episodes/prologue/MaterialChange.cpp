/*
 * Saves the materials once in Start and swaps by index afterwards, so repeated changes never
 * overwrite the saved ones. Before Start has run both lists are empty and either swap does
 * nothing.
 */
#include "episodes/prologue/MaterialChange.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

void MaterialChange::Start() {
  for (engine::Object* o : object().descendants()) {
    if (!o->compareTag("Untagged") || o->name() == "Charge") continue;
    auto* mesh = o->getComponent<engine::MeshRenderer>();
    if (!mesh) continue;
    // Both lists grow together, after the last skip, which keeps them equally long.
    tag_targets.emplace_back(o);
    // One entry per target, even where two targets wear equal materials, so
    // that the index of a target finds its own material.
    mat_targets.push_back(mesh->material());
  }
}

void MaterialChange::ChangeMaterials() {
  for (const auto& target : tag_targets)
    if (auto* mesh = target ? target->getComponent<engine::MeshRenderer>() : nullptr) mesh->setMaterial(goalMat);
}

void MaterialChange::RevertMaterials() {
  // An empty target is skipped but keeps its place, so the targets after it still get their own
  // materials.
  for (size_t i = 0; i < tag_targets.size() && i < mat_targets.size(); ++i)
    if (auto* mesh = tag_targets[i] ? tag_targets[i]->getComponent<engine::MeshRenderer>() : nullptr)
      mesh->setMaterial(mat_targets[i]);
}

void MaterialChange::Describe(engine::ClassDef<MaterialChange>& d) {
  d.field("goalMat", &MaterialChange::goalMat)
      .method("ChangeMaterials", &MaterialChange::ChangeMaterials)
      .method("RevertMaterials", &MaterialChange::RevertMaterials);
}

ENGINE_CLASS(MaterialChange)
