// The small white pictures that particles, trails and lines are drawn with, in the order of their cells in
// assets/effects/marks.svg.
#pragma once

enum class Mark {
  Solid,
  Glow,   // a soft dot
  Puff,   // a faceted ball of smoke
  Star,   // a four-pointed twinkle
  Flash,  // a jagged burst
  Ring,
  Band,   // soft along its two sides: trails and beams
  Shard,  // a splinter or a chip of stone
  Cross,
  Shade,  // a wide soft disc
  Flame,  // a tongue of fire that points up
  Dot,    // a hard disc
  Hole,   // a cracked bullet hole
};
