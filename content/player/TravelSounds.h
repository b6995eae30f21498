#pragma once

class Catalog;
class PlayerController;
enum class LevelKind;

// What the player hears of his own way: his boots between covers, or the horse or the train under him.
void AddTravelSounds(PlayerController& player, const Catalog& catalog, LevelKind kind);
