/*
 * Builds a scene as nlohmann JSON in memory, so no scene file is read. scene() writes the object
 * tree as nested braces, using rect() for fixed-size layout boxes and its local comp() for
 * components. The objects refer to one another by name or path, as "Target" and
 * "Canvas/Stick/Knob" show, so renaming one means changing both places. Each call returns a fresh
 * value, and changing it leaves later calls unaffected.
 */
#pragma once
// A small laid-out scene for the platform tests: a main camera over a floor,
// a canvas with a button that shows "Target", a greyed-out button, and the
// "Movement" joystick at the lower left.
#include <nlohmann/json.hpp>

namespace uiscene {

// Gives a single anchor point and a fixed size. Label needs to stretch over its parent, so it
// spells out anchorMin and anchorMax instead.
inline nlohmann::json rect(std::initializer_list<float> anchor, std::initializer_list<float> pivot,
                           std::initializer_list<float> size) {
  return {{"anchor", anchor}, {"pivot", pivot}, {"size", size}};
}

inline nlohmann::json scene() {
  using nlohmann::json;
  // Leaving out the fields still writes an empty object, so "fields" is present and never null.
  auto comp = [](const char* cls, json fields = json::object()) { return json{{"class", cls}, {"fields", fields}}; };
  // Target starts hidden, so a click on Go has a visible effect. Stick is centred 250 from the
  // lower left corner and is 300 wide, so it spans 100 to 400 on both axes.
  return {{"objects",
           json::array(
               {{{"name", "Camera"}, {"tag", "MainCamera"}, {"position", {0, 1, -5}}, {"components", {comp("Camera")}}},
                {{"name", "Floor"}, {"components", {comp("MeshRenderer", {{"mesh", "Plane"}})}}},
                {{"name", "Target"}, {"shown", false}},
                {{"name", "Canvas"},
                 {"components", {comp("Canvas")}},
                 {"children",
                  {{{"name", "Go"},
                    {"rect", rect({0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100})},
                    {"components",
                     {comp("Image", {{"color", {0.1, 0.6, 0.2, 1}}}),
                      comp("Button", {{"onClick", json::array({{{"target", "Target"}, {"show", true}}})}})}},
                    {"children",
                     {{{"name", "Label"},
                       {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}}},
                       {"components", {comp("Text", {{"text", "Go"}, {"fontSize", 60}})}}}}}},
                   {{"name", "Off"},
                    {"rect", rect({0.5f, 1}, {0.5f, 1}, {300, 80})},
                    {"anchoredPosition", {0, -20}},
                    {"components", {comp("Image"), comp("Button", {{"interactable", false}})}}},
                   {{"name", "Stick"},
                    {"rect", rect({0, 0}, {0.5f, 0.5f}, {300, 300})},
                    {"anchoredPosition", {250, 250}},
                    {"components", {comp("Joystick", {{"knob", "Canvas/Stick/Knob"}})}},
                    {"children", {{{"name", "Knob"}, {"rect", rect({0.5f, 0.5f}, {0.5f, 0.5f}, {120, 120})}}}}}}}}})}};
}

}  // namespace uiscene
