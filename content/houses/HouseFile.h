// A house as its file in assets/houses describes it: the place, the objects to repair, the ground on which
// it is defended, and what the last battle wins.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/levels/LevelDescription.h"

class Json;

// One repairable object. Its model is a prop, shown broken until the object is repaired.
struct HousePart {
  std::string name;  // in the house's preference keys and on the marker
  PropDescription prop;
  int hammers = 5;
  float markerHeight = 0;  // metres above the ground at which its marker floats
};

struct HouseDescription {
  std::string name;  // of its scene, and the beginning of every preference key of the house
  std::string code;  // of its rows in the remote battle lists: "house1"
  int number = 0;    // from 1; its battle button's cooldown is "HouseBattleButton" and two digits of it
  // The place and the defence: one fight whose cover the player holds in every battle.
  LevelDescription level;
  std::vector<HousePart> parts;
  // Each battle's reinforcements, hardest last.
  std::vector<WaveDescription> battles;
  // The house screen's view.
  Vec3 viewFrom{0, 0, 0};
  Vec3 viewAt{0, 0, 0};
  // The prize: a character by his place in the characters' table, or stars.
  std::optional<int> character;
  int stars = 0;
  // One purchase of hammers.
  int starPrice = 0;
  int hammersBought = 0;
};

// Reads a house, or throws a DataError that names the file and the field at fault.
HouseDescription ReadHouse(const Json& file);

// Every house, in the order of their numbers, read on first use.
const std::vector<HouseDescription>& Houses();
