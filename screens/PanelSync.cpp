#include "screens/PanelSync.h"

void PanelSync::Awake() {
  // TODO
}

void PanelSync::OnEnable() {
  // TODO
}

void PanelSync::Start() {
  // TODO
}

void PanelSync::Check() {
  // TODO
}

void PanelSync::CheckHealth() {
  // TODO
}

void PanelSync::CheckButtons() {
  // TODO
}

void PanelSync::ChangeCurrentQVT(int slot) {
  // TODO
}

void PanelSync::Describe(engine::ClassDef<PanelSync>& d) {
  d.field("I1", &PanelSync::I1)
      .field("I2", &PanelSync::I2)
      .field("I3", &PanelSync::I3)
      .field("I4", &PanelSync::I4)
      .field("I5", &PanelSync::I5)
      .field("I6", &PanelSync::I6)
      .field("LText1", &PanelSync::LText1)
      .field("LText2", &PanelSync::LText2)
      .field("LText3", &PanelSync::LText3)
      .field("LText4", &PanelSync::LText4)
      .field("LText5", &PanelSync::LText5)
      .field("LText6", &PanelSync::LText6)
      .field("HText1", &PanelSync::HText1)
      .field("HText2", &PanelSync::HText2)
      .field("HText3", &PanelSync::HText3)
      .field("HText4", &PanelSync::HText4)
      .field("HText5", &PanelSync::HText5)
      .field("HText6", &PanelSync::HText6);
  d.method("Check", &PanelSync::Check)
      .method("CheckHealth", &PanelSync::CheckHealth)
      .method("CheckButtons", &PanelSync::CheckButtons)
      .method("ChangeCurrentQVT", &PanelSync::ChangeCurrentQVT);
}

ENGINE_REGISTER(PanelSync)
