/*
 * Fills four labels with constants chosen by the device language. Awake asks for the language once
 * and uses that value for all four, so a change of language while the panel exists is not picked
 * up.
 */
#include "episodes/prologue/czTranslate.h"

#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "episodes/Localised.h"
#include "frontend/Labels.h"

namespace {
// Begins with the item's name and a colon in each language, unlike kThree, which is a plain
// sentence.
const Localised kOne{"Capsora : Touch this to take out a capsora",
                               "Capsora : Capsora을 꺼내려면이 부분을 터치하십시오.",
                               "Capsora: toque isso para tirar um capsora", "Capsora: toca esto para sacar una capsora",
                               "Capsora: แตะที่นี่เพื่อออก capsora"};
const Localised kTwo{"Tap Anywhere To Continue", "계속하려면 아무 곳이나 누릅니다.",
                               "Toque em qualquer lugar para continuar", "Toque en cualquier lugar para continuar",
                               "แตะที่ใดก็ได้เพื่อดำเนินการต่อ"};
const Localised kThree{"Use this to throw the capsora", "이것을 사용하여 capsora을 던지십시오.",
                                 "Use isso para jogar o capsora", "Usa esto para lanzar la capsora",
                                 "ใช้สิ่งนี้เพื่อโยน capsora"};
// The bare verb for the button itself; kThree is the sentence that explains the button.
const Localised kThr{"Throw", "던지다", "Lançar", "Lanzar", "โยน"};
}  // namespace

void czTranslate::Awake() {
  const engine::SystemLanguage language = world().app().systemLanguage();
  labels::set(one, kOne.in(language));
  labels::set(two, kTwo.in(language));
  labels::set(three, kThree.in(language));
  labels::set(thr, kThr.in(language));
}

void czTranslate::Describe(engine::ClassDef<czTranslate>& d) {
  // blker is only registered here, and Awake leaves it alone, so showing or hiding it is up to
  // other code.
  d.field("one", &czTranslate::one)
      .field("two", &czTranslate::two)
      .field("three", &czTranslate::three)
      .field("thr", &czTranslate::thr)
      .field("blker", &czTranslate::blker);
}

ENGINE_CLASS(czTranslate)
