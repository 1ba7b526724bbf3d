/*
 * Holds fixed text as compile-time constants. Each entry is a Localised value built from five
 * literals in the order English, Korean, Portuguese, Spanish, Thai. The order is positional, so
 * two swapped strings still compile and would show under the wrong language. A dropped comma also
 * compiles into a wrong table, because C++ joins neighbouring literals and the later languages
 * move up one place. Being inline constexpr, an entry is one object shared by the source files
 * that include the header, and it is ready before run-time initialisation.
 */
#pragma once
// The prologue's dialogue lines and objectives in the five languages.
#include "episodes/Localised.h"

namespace prologue {

// The opening and the potion quest.
inline constexpr Localised kMapLine{"Mary : This old map says that the destination is near!",
                                    "Mary :이 오래된지도는 목적지가 가까이 있다고 말한다!",
                                    "Mary: Este mapa antigo diz que o destino está próximo!",
                                    "Mary: ¡Este viejo mapa dice que el destino está cerca!",
                                    "แมรี่: แผนที่เก่าบอกว่าปลายทางอยู่ใกล้!"};
// The speaker's name is part of the text, here the player's own "You", which is translated too
// ("Você", "Tu"). Code that displays the line must not add a speaker of its own, or the name would
// appear twice.
inline constexpr Localised kWhereLine{"You : Where is it from here?", "당신 : 여기가 어디입니까?",
                                      "Você: de onde é a partir daqui?", "Tu: ¿Dónde está desde aquí?",
                                      "คุณ: มันอยู่ตรงไหนจากที่นี่?"};
// Answers kWhereLine, so it makes sense only straight after that question.
inline constexpr Localised kThatWayLine{"Mary : Looks like it's that way!", "마리아 : 그것은 그렇게 보입니다!",
                                        "Mary: Parece que é assim!", "Mary: ¡Parece que es así!",
                                        "Mary: ดูเหมือนจะเป็นแบบนั้น!"};
inline constexpr Localised kGoLine{"Mary : Cmon, let's go!", "메리 : 어서, 가자!", "Mary: Vamos, vamos!",
                                   "Mary: Vamos, vámonos!", "Mary: มาเถิดเราไปกันเถอะ!"};
// The word "zandrel" stays in Latin letters in all five texts. Renaming the creature means
// changing each of them, and kCatchLine as well.
inline constexpr Localised kHintLine{"Mary : I heard there's special zandrel around!",
                                     "메리 : 주위에 특별 한 zandrel 들었어요!", "Mary: Ouvi falar de zandrel especial!",
                                     "Mary: ¡Escuché que hay zandrel especial alrededor!",
                                     "Mary: ฉันได้ยินมี zandrel พิเศษรอบ!"};
// Asks about a find without naming it; kFoundLine names it, so the two belong together in this
// order.
inline constexpr Localised kWhatLine{"Mary : Hey, what did you find?", "Mary : 이봐, 뭘 찾았 니?",
                                     "Mary: Ei, o que você achou?", "Mary: Oye, ¿qué encontraste?",
                                     "Mary: เฮ้, สิ่งที่คุณพบ?"};
// Names the find as aura potions, so another quest item would need new wording in all five
// languages.
inline constexpr Localised kFoundLine{"Mary : Oh, you found aura potions! Excellent!",
                                      "마리아 : 오, 당신은 오우라 묘약을 발견했습니다! 우수한!",
                                      "Mary: Ah, você encontrou poções de aura! Excelente!",
                                      "Mary: ¡Oh, has encontrado pociones de aura! ¡Excelente!",
                                      "Mary: โอ้คุณพบ aura potions! ยอดเยี่ยม!"};
// Adds a second kind, ore potions, to be combined with those of kFoundLine, so it reads right only
// after that line.
inline constexpr Localised kCombineLine{"Mary : I found ore potions, lets try to combine them!",
                                        "메리 : 광석 물약을 찾았습니다. 그들을 결합 시키려고합니다!",
                                        "Mary: Encontrei poções de minério, vamos tentar combiná-las!",
                                        "Mary: ¡encontré pociones de mineral, intentemos combinarlas!",
                                        "Mary: ฉันพบยาเม็ดแร่แล้วลองรวมเอาไว้!"};
// A caption for passing time, not speech: it has no speaker name in any of the languages.
inline constexpr Localised kLaterLine{"Minutes Later...", "나중에 분 ...", "Minutos depois...", "Minutos más tarde...",
                                      "นาทีต่อมา ..."};
// Treats the combining from kCombineLine as done and names water as what is still lacking, so it
// must come later than that line.
inline constexpr Localised kWaterLine{"Mary : Awesome! Now, we just need some water.",
                                      "메리 : 굉장해! 이제 물이 좀 필요합니다.",
                                      "Mary: Impressionante! Agora, precisamos de água.",
                                      "Mary: ¡Increíble! Ahora, solo necesitamos un poco de agua.",
                                      "Mary: น่ากลัว! ตอนนี้เราแค่ต้องการน้ำ"};
inline constexpr Localised kFollowLine{"Mary : Follow me...", "메리 : 따라와 ...", "Mary: Siga-me ...", "Mary: Sígueme ...",
                                       "Mary: ติดตามฉัน ..."};

// The water creature.
inline constexpr Localised kFinishedLine{"Mary : Alright, looks like it's finished!", "Mary : 좋아, 마치 끝난 것 같아!",
                                         "Mary: Tudo bem, parece que está terminado!",
                                         "Mary: ¡De acuerdo, parece que ya está terminado!",
                                         "Mary: เอาล่ะดูเหมือนเสร็จแล้ว!"};
inline constexpr Localised kHearLine{"Mary : Whoa, did you hear that?", "Mary : 와우, 들었 니?",
                                     "Mary: Whoa, você ouviu isso?", "Mary: Whoa, ¿oíste eso?",
                                     "Mary: โอ้คุณได้ยินเรื่องนี้หรือไม่?"};
// Spoken by the player like kWhereLine, so its prefix is translated in the same way.
inline constexpr Localised kLookLine{"You : Hey look!", "너 : 이봐!", "Você: Ei, olhe!", "Tu: ¡Oye, mira!",
                                     "คุณ: เฮ้ดู!"};
// Credits the potion with what has just appeared, so it relies on the player having seen the
// potion lines before.
inline constexpr Localised kWorkedLine{"Mary : The Potion! It Worked!", "메리 : 물약! 그것은 일했다!",
                                       "Mary: The Potion! Funcionou!", "Mary: ¡La poción! ¡Funcionó!",
                                       "แมรี่: The Potion! มันทำงาน!"};
inline constexpr Localised kAngryLine{"Mary : It looks angry!", "메리 : 그것은 화가 보인다!", "Mary: parece com raiva!",
                                      "Mary: ¡Parece enojado!", "Mary: ดูเหมือนโกรธ!"};
// Gives the spoken reason for the task in kLeaveObjective. If the task changes, both texts have to
// change together.
inline constexpr Localised kOutOfTheWayLine{"Mary : Whoa! We need to get out the way!",
                                            "Mary : 우와! 우리는 길을 벗어나야합니다!",
                                            "Mary: Whoa! Precisamos sair do caminho!",
                                            "Mary: ¡Whoa! ¡Necesitamos salir del camino!",
                                            "Mary: โอ้! เราจำเป็นต้องออกไปข้างนอก!"};
// An instruction, not speech, so it has no speaker name. It speaks of a marked area and therefore
// fits only while the scene shows one.
inline constexpr Localised kLeaveObjective{"Leave the marked area", "표시된 부분을 남겨주세요.", "Deixe a área marcada",
                                           "Salga del área marcada", "ปล่อยให้พื้นที่ที่ทำเครื่องหมายไว้"};

// The capture.
inline constexpr Localised kCatchLine{"Mary : Hey! Try to catch that zandrel!", "마리아 :이 봐! 그 zandrel 잡으려고!",
                                      "Mary: Ei! Tente pegar esse zandrel!", "Mary: ¡Hola! Intenta atrapar ese zandrel!",
                                      "Mary: เฮ้! พยายามจับ zandrel ที่!"};
// The text for a successful capture; kOutOfBallsLine is the one for running out. They describe
// opposite outcomes, so one attempt should lead to only one of them.
inline constexpr Localised kCaughtLine{"Mary : Oh, you caught it! Amazing!",
                                       "마리아 : 오, 당신이 그것을 잡았어요! 놀랄 만한!",
                                       "Mary: Ah, você pegou! Surpreendente!", "Mary: ¡Oh, lo atrapaste! ¡Asombroso!",
                                       "Mary: โอ้คุณจับได้! น่าทึ่ง!"};
// Besides reporting the failure it tells the player to leave, which leads into kEscapeObjective.
// The item is called "capsora" here as in the tutorial texts of czTranslate, so the two must be
// renamed together.
inline constexpr Localised kOutOfBallsLine{"Mary : You're out of capsoras! Let's get out of here!",
                                           "메리 : 당신은 capsoras를 벗어났습니다! 여기서 나가자!",
                                           "Mary: Você está fora de capsoras! Vamos sair daqui!",
                                           "Mary: ¡Estás fuera de las Capsora! ¡Vamos a salir de aquí!",
                                           "Mary: คุณออกจาก capsoras! ขอออกไปจากที่นี่!"};
// Bare objective text without a speaker, in the same form as kLeaveObjective.
inline constexpr Localised kEscapeObjective{"Escape", "탈출", "Escapar", "Escaparn", "หนี"};

}  // namespace prologue
