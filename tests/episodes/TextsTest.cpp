// The prologue's texts by device language: the tutorial panel, a line, and
// both objectives; any other language reads the English.
#include <gtest/gtest.h>

#include "PrologueStage.h"

using namespace engine;
using namespace prologuetest;

namespace {

// Opens the prologue once for each language row and compares seven texts with that row. On one
// stage it goes through the tutorial panel, the opening, a spoken line and the two objectives, in
// that order. Russian and Other repeat the English strings, so the table covers both a named
// language without texts of its own and an unnamed one.
TEST(PrologueTexts, ByDeviceLanguage) {
  struct Row {
    SystemLanguage language;
    const char* takeOut;
    const char* tap;
    const char* throwHint;
    const char* throwLabel;
    const char* hint;
    const char* leave;
    const char* escape;
  };
  // Texts are compared character by character, so a change of spacing or spelling in the program's
  // text has to be repeated here.
  const Row rows[] = {
      {SystemLanguage::English, "Capsora : Touch this to take out a capsora", "Tap Anywhere To Continue",
       "Use this to throw the capsora", "Throw", "Mary : I heard there's special zandrel around!",
       "Leave the marked area", "Escape"},
      {SystemLanguage::Korean, "Capsora : Capsora을 꺼내려면이 부분을 터치하십시오.", "계속하려면 아무 곳이나 누릅니다.",
       "이것을 사용하여 capsora을 던지십시오.", "던지다", "메리 : 주위에 특별 한 zandrel 들었어요!",
       "표시된 부분을 남겨주세요.", "탈출"},
      {SystemLanguage::Portuguese, "Capsora: toque isso para tirar um capsora", "Toque em qualquer lugar para continuar",
       "Use isso para jogar o capsora", "Lançar", "Mary: Ouvi falar de zandrel especial!", "Deixe a área marcada",
       "Escapar"},
      {SystemLanguage::Spanish, "Capsora: toca esto para sacar una capsora", "Toque en cualquier lugar para continuar",
       "Usa esto para lanzar la capsora", "Lanzar", "Mary: ¡Escuché que hay zandrel especial alrededor!",
       "Salga del área marcada", "Escaparn"},
      {SystemLanguage::Thai, "Capsora: แตะที่นี่เพื่อออก capsora", "แตะที่ใดก็ได้เพื่อดำเนินการต่อ",
       "ใช้สิ่งนี้เพื่อโยน capsora", "โยน", "Mary: ฉันได้ยินมี zandrel พิเศษรอบ!",
       "ปล่อยให้พื้นที่ที่ทำเครื่องหมายไว้", "หนี"},
      {SystemLanguage::Russian, "Capsora : Touch this to take out a capsora", "Tap Anywhere To Continue",
       "Use this to throw the capsora", "Throw", "Mary : I heard there's special zandrel around!",
       "Leave the marked area", "Escape"},
      {SystemLanguage::Other, "Capsora : Touch this to take out a capsora", "Tap Anywhere To Continue",
       "Use this to throw the capsora", "Throw", "Mary : I heard there's special zandrel around!",
       "Leave the marked area", "Escape"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(toString(r.language));
    // Passing false leaves the scene unopened, which gives the chance to set the language before
    // open is called.
    PrologueStage s(false);
    s.world.app().setSystemLanguage(r.language);
    s.open();
    // The tutorial panel writes its texts when it is first shown.
    s.at("Canvas/Tutorial").show();
    EXPECT_EQ(s.on<Text>("Canvas/Tutorial/Screen1/One").text, r.takeOut);
    EXPECT_EQ(s.on<Text>("Canvas/Tutorial/Screen1/Two").text, r.tap);
    EXPECT_EQ(s.on<Text>("Canvas/Tutorial/Three").text, r.throwHint);
    EXPECT_EQ(s.on<Text>("Canvas/CapsoraBttn/Label").text, r.throwLabel);
    s.at("Canvas/Tutorial").hide();
    s.throughOpening();
    // The message is sent by name to the director's object, and the resulting line is read
    // straight away.
    s.world.send(&s.director->object(), "Talk");
    EXPECT_EQ(s.line(), r.hint);
    s.director->start(s.director->AvoidingTutorial());
    // A tenth of a second past the 4 s mark; the next objective is read the same way, just past 6
    // s.
    s.seconds(4.1);
    EXPECT_EQ(s.director->objText->text, r.leave);
    s.director->start(s.director->FinishNoBalls());
    s.seconds(6.1);
    EXPECT_EQ(s.director->objText->text, r.escape);
    // The potion count is English in every language.
    s.enter("Environment/Potion1");
    EXPECT_EQ(s.director->objText->text, "Find 2 more aura potions");
  }
}

}  // namespace
