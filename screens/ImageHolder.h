/*
 * A plain data component with one raw material pointer for each species a display can picture,
 * plus one for an empty display. No lookup by name is written here: SpeciesPictures reaches a
 * field through the pointer to member in its Entry, so that table is what joins a species name to
 * its field.
 */
#pragma once
// Species materials of the health centre displays, and the idle material.
#include "engine/core/Assets.h"
#include "engine/core/Component.h"

class ImageHolder : public engine::Component {
  ENGINE_COMPONENT(ImageHolder)
 public:
  // The species fields have to stay public and of type engine::Material*, because
  // SpeciesPictures::Entry::material points to a member of exactly that type. Null means no
  // material is assigned yet. CentreMaterialFor hands out the slot rather than the material, so a
  // species of the set with a null slot still differs from a species outside the set.
  engine::Material* sirroden = nullptr;
  engine::Material* mindomin = nullptr;
  engine::Material* plisigox = nullptr;
  engine::Material* zadeshish = nullptr;
  engine::Material* droltax = nullptr;
  engine::Material* rizim = nullptr;
  engine::Material* dreltal = nullptr;
  engine::Material* vimbolta = nullptr;
  engine::Material* drozembom = nullptr;
  engine::Material* quarox = nullptr;
  engine::Material* gikis = nullptr;
  engine::Material* duvorkax = nullptr;
  engine::Material* mostil = nullptr;
  engine::Material* zazok = nullptr;
  engine::Material* foshamosh = nullptr;
  engine::Material* trarni = nullptr;
  engine::Material* kriri = nullptr;
  engine::Material* thundok = nullptr;
  engine::Material* zivash = nullptr;
  engine::Material* trivish = nullptr;
  engine::Material* flollun = nullptr;
  engine::Material* poxor = nullptr;
  engine::Material* bishax = nullptr;
  engine::Material* sneda = nullptr;
  engine::Material* hivun = nullptr;
  engine::Material* fovisil = nullptr;
  engine::Material* boxabi = nullptr;
  engine::Material* quoshom = nullptr;
  engine::Material* kondi = nullptr;
  engine::Material* flunol = nullptr;
  engine::Material* zoram = nullptr;
  engine::Material* plambiko = nullptr;
  engine::Material* trasix = nullptr;
  engine::Material* sizam = nullptr;
  engine::Material* skambobam = nullptr;
  engine::Material* snalir = nullptr;
  engine::Material* ploso = nullptr;
  engine::Material* krurrivim = nullptr;
  engine::Material* jazom = nullptr;
  engine::Material* gribak = nullptr;
  engine::Material* hornex = nullptr;
  engine::Material* drerke = nullptr;
  // Shown when no creature is on a display.
  engine::Material* _mat = nullptr;

  static void Describe(engine::ClassDef<ImageHolder>& d);
};
