#pragma once
// What a field reader may ask of the loader while a file is read.
#include <string>

namespace engine {

class Object;
class World;
struct Template;
struct AudioClip;
struct Sprite;
struct Material;

class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // An object of the file by its path ("Arena/Spot"); nullptr if none.
  virtual Object* object(const std::string& path) = 0;
  // Each throws FieldError for a name that does not resolve.
  virtual const Template* templ(const std::string& path) = 0;
  virtual AudioClip* clip(const std::string& name) = 0;
  virtual Sprite* sprite(const std::string& name) = 0;
  virtual Material* material(const std::string& name) = 0;
  virtual World& world() = 0;
};

}  // namespace engine
