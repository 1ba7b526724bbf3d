/*
 * Registers the widget references under their field names, so that a scene can fill them in; the
 * names have to match those the scene data uses.
 */
#include "episodes/prologue/NewUI.h"
#include "engine/core/Describe.h"

void NewUI::Describe(engine::ClassDef<NewUI>& d) {
  d.field("tpad", &NewUI::tpad)
      .field("capsoraBttn", &NewUI::capsoraBttn)
      .field("circ", &NewUI::circ)
      .field("blk", &NewUI::blk)
      .field("white", &NewUI::white)
      .field("top", &NewUI::top)
      .field("bttm", &NewUI::bttm)
      .field("shotBlocker", &NewUI::shotBlocker)
      .field("throwBttn", &NewUI::throwBttn)
      .field("script", &NewUI::script)
      .field("ballAmt", &NewUI::ballAmt)
      .field("UJ", &NewUI::UJ);
}

ENGINE_CLASS(NewUI)
