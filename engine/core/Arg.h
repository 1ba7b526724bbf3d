#pragma once
// The argument of a message, a binding or an animation action.
#include <string>
#include <variant>

namespace engine {

class Object;
class Component;

enum class ArgKind { None, Int, Float, Bool, Text, Object, Component };
using Arg = std::variant<std::monostate, int, float, bool, std::string, Object*, Component*>;

const char* toString(ArgKind kind);
ArgKind kindOf(const Arg& arg);
std::string describe(const Arg& arg);

}  // namespace engine
