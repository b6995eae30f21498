#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/levels/LevelDescription.h"

class Json;

// Reads a level, or throws a DataError that names the file and the field at fault.
LevelDescription ReadLevel(const Json& file, std::string name);

// Its "setting" and "light", each of which must name one.
void ReadSurroundings(const Json& file, LevelDescription& level);

// The level in assets/levels/<name>.json, read on first use.
const LevelDescription& LevelNamed(std::string_view name);

// The names of the level files that start with `prefix`, in order: "Level" gives the campaign ("Level01"
// and on), "Horse" and "Train" the rides.
std::vector<std::string> LevelNames(std::string_view prefix);
