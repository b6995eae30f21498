// The band: pitched instruments, percussion, and the notation in which tunes and jingles are written.
#pragma once

#include <cstdint>
#include <string_view>

#include "content/sounds/Wave.h"

namespace synth {

// Sounds one note that is held for `seconds`; it may ring on past that.
using Instrument = Wave (*)(float hertz, float seconds);

Wave Guitar(float hertz, float seconds);
Wave TwangGuitar(float hertz, float seconds);
Wave Bass(float hertz, float seconds);
Wave Whistle(float hertz, float seconds);
Wave Harmonica(float hertz, float seconds);
Wave Trumpet(float hertz, float seconds);
Wave Chime(float hertz, float seconds);
Wave Bell(float hertz, float seconds);

// A knock on something hollow: wood block, hoof, boot heel.
Wave Knock(float hertz, std::uint32_t seed = 1);
// A small steel part snapping home.
Wave Click(float hertz, std::uint32_t seed = 1);
// A blow felt more than heard: bass drum, body fall.
Wave Thump(float hertz, float seconds);
Wave Brush(std::uint32_t seed = 1);

// The pitch of a note name such as "A4", "F#3" or "Bb2". Throws on anything else.
float Pitch(std::string_view note);

// Plays a line such as "E5:2 D5 -:0.5 A3+C4+E4:4". A step is a note, a chord joined by "+" (strummed from
// its first note on) or a rest "-", followed by its length in beats when that is not one. "|" marks a bar
// for the reader.
Wave Play(Instrument instrument, float beatSeconds, std::string_view line);

}  // namespace synth
