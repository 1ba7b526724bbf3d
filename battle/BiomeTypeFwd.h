#pragma once
// The story hub's backdrop kind of a battle area, declared without its values
// (the hub defines them); enough to hold and pass one.
enum class BiomeType : int;
