#pragma once

#include <string_view>

#include "content/shapes/Shapes.h"

// The parts that buildings, wagons and scaffolds have in common. Flat ones lie in the XY plane and are seen
// from -Z; upright ones stand on y = 0.
namespace carpentry {

// How far paint and trim stand off the face behind them, so that they do not flicker at a distance.
inline constexpr float kProud = 0.02f;

enum class Siding { Clapboard, Boards, Logs, Masonry, Plaster };

// Its courses keep to one grid, so the pieces around an opening line up.
Shape Wall(Vec2 low, Vec2 high, Siding siding, Color color);
// Four walls round the Y axis.
Shape Walls(Vec3 size, Siding siding, Color color);
// Centred on the Y axis, with its ridge along Z and its eaves at y = 0.
Shape GableRoof(float width, float depth, float rise, Color shingles, Color gables);
Shape HipRoof(float width, float depth, float rise, Color shingles);
// Planks that run along Z, their top at y = 0.
Shape Deck(float width, float depth, Color color);

// These two are centred; a door stands on y = 0.
Shape Window(float width, float height, Color frame);
Shape Signboard(std::string_view text, float width, float height, Color board, Color ink);
Shape Door(float width, float height, Color color, Color frame);

Shape Post(float height, float thickness, Color color);
// A square bar whose ends are hidden.
Shape Strut(Vec3 from, Vec3 to, float thickness, Color color);
// Along X, waist high.
Shape Railing(float length, Color color);
Shape Ladder(float height, Color color);
// Four cross-braced legs round the Y axis.
Shape Trestle(float baseWidth, float topWidth, float height, int tiers, Color color);

// Centred, on an axle along X.
Shape Wheel(float radius, Color spokes, Color rim);
Shape Lantern();
Shape Crate(float size, Color color);
Shape Cask(float radius, float height, Color color);

}  // namespace carpentry
