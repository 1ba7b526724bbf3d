#include "screens/ComputerHolder.h"

void ComputerHolder::Awake() {
  // TODO
}

void ComputerHolder::Start() {
  // TODO
}

void ComputerHolder::Current(const std::string& n) {
  // TODO
}

void ComputerHolder::ChangeQuorvet(int slot) {
  // TODO
}

void ComputerHolder::SwitchScreen(const std::string& direction) {
  // TODO
}

void ComputerHolder::PanelGO() {
  // TODO
}

void ComputerHolder::CheckPanel(int panel, const std::string& pp) {
  // TODO
}

void ComputerHolder::CheckOneScreen() {
  // TODO
}

void ComputerHolder::D(const std::string& qvt) {
  // TODO
}

engine::Seq ComputerHolder::CheckPanelScreen(int panel, std::string pp) {
  co_return;  // TODO
}

void ComputerHolder::Describe(engine::ClassDef<ComputerHolder>& d) {
  d.field("sidePanelanim", &ComputerHolder::sidePanelanim)
      .field("one", &ComputerHolder::one)
      .field("two", &ComputerHolder::two)
      .field("three", &ComputerHolder::three)
      .field("sirroden", &ComputerHolder::sirroden)
      .field("mindomin", &ComputerHolder::mindomin)
      .field("plisigox", &ComputerHolder::plisigox)
      .field("zadeshish", &ComputerHolder::zadeshish)
      .field("droltax", &ComputerHolder::droltax)
      .field("rizim", &ComputerHolder::rizim)
      .field("dreltal", &ComputerHolder::dreltal)
      .field("vimbolta", &ComputerHolder::vimbolta)
      .field("drozembom", &ComputerHolder::drozembom)
      .field("quarox", &ComputerHolder::quarox)
      .field("gikis", &ComputerHolder::gikis)
      .field("duvorkax", &ComputerHolder::duvorkax)
      .field("zazok", &ComputerHolder::zazok)
      .field("foshamosh", &ComputerHolder::foshamosh)
      .field("trarni", &ComputerHolder::trarni)
      .field("kriri", &ComputerHolder::kriri)
      .field("thundok", &ComputerHolder::thundok)
      .field("zivash", &ComputerHolder::zivash)
      .field("trivish", &ComputerHolder::trivish)
      .field("flollun", &ComputerHolder::flollun)
      .field("poxor", &ComputerHolder::poxor)
      .field("bishax", &ComputerHolder::bishax)
      .field("sneda", &ComputerHolder::sneda)
      .field("hivun", &ComputerHolder::hivun)
      .field("fovisil", &ComputerHolder::fovisil)
      .field("boxabi", &ComputerHolder::boxabi)
      .field("quoshom", &ComputerHolder::quoshom)
      .field("kondi", &ComputerHolder::kondi)
      .field("faba", &ComputerHolder::faba)
      .field("zoram", &ComputerHolder::zoram)
      .field("trasix", &ComputerHolder::trasix)
      .field("snalir", &ComputerHolder::snalir)
      .field("ploso", &ComputerHolder::ploso)
      .field("gribak", &ComputerHolder::gribak)
      .field("drerke", &ComputerHolder::drerke)
      .field("sidePanel1", &ComputerHolder::sidePanel1)
      .field("sidePanel2", &ComputerHolder::sidePanel2)
      .field("sidePanel3", &ComputerHolder::sidePanel3)
      .field("sidePanel4", &ComputerHolder::sidePanel4)
      .field("sidePanel5", &ComputerHolder::sidePanel5)
      .field("sidePanel6", &ComputerHolder::sidePanel6)
      .field("def", &ComputerHolder::def);
  d.method("Current", &ComputerHolder::Current)
      .method("ChangeQuorvet", &ComputerHolder::ChangeQuorvet)
      .method("SwitchScreen", &ComputerHolder::SwitchScreen)
      .method("PanelGO", &ComputerHolder::PanelGO)
      .method("CheckOneScreen", &ComputerHolder::CheckOneScreen)
      .method("D", &ComputerHolder::D);
}

ENGINE_REGISTER(ComputerHolder)
