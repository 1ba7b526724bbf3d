#pragma once
// Named assets: clips, sprites, materials and object templates. They are
// declared in content/assets.json (templates in content/templates/) and
// outlive scenes.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Values.h"

namespace engine {

struct AudioClip {
  std::string name;
  float length = 0.0f;  // seconds; 0 = not declared
};

struct Sprite {
  std::string name;
};

struct Material {
  std::string name;
  Color color;
};

// A checked object tree that spawn() copies into the world (engine/core/Template.h).
struct Template;

class Log;

class AssetLibrary {
 public:
  // Interned by name: the same name always gives the same asset.
  AudioClip* clip(const std::string& name);
  Sprite* sprite(const std::string& name);
  Material* material(const std::string& name);
  // Declared assets only; nullptr when the name was never declared.
  AudioClip* findClip(const std::string& name) const;
  Sprite* findSprite(const std::string& name) const;
  Material* findMaterial(const std::string& name) const;

  // Reads content/assets.json: {"clips": {"Name": {"length": 1.5}}, "sprites": ["Name"],
  // "materials": {"Name": {"color": [r, g, b, a]}}}. Throws std::runtime_error naming the file.
  void loadDeclarations(const std::string& file);

  // A material copy for a renderer's own material.
  Material* cloneMaterial(const Material& m);

 private:
  std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips_;
  std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites_;
  std::unordered_map<std::string, std::unique_ptr<Material>> materials_;
  std::vector<std::unique_ptr<Material>> copies_;
};

}  // namespace engine
