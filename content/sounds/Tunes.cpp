/*
 * Composes music as text: each tune writes its voices in the notation of Play, renders them and
 * lays them over each other. Voices with the same beat length stay together only if their beats
 * add up, and a rest holds a late voice back until its entry. Echo works on what the chain holds
 * so far, so a voice added after it stays dry. The two long tunes also generate bass and guitar
 * from a list of chords, one to a bar.
 */
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "content/sounds/Instruments.h"
#include "content/sounds/Recipes.h"

namespace synth {
namespace {

// What the accompanists need to know of one bar.
struct Chord {
  std::string root;
  // Kept between C2 and B2 like the root, so it may lie below it: D2 under G2.
  std::string fifth;
  std::string strum;
};

const Chord kG{"G2", "D2", "G3+B3+D4"};
const Chord kC{"C2", "G2", "G3+C4+E4"};
const Chord kD{"D2", "A2", "F#3+A3+D4"};
const Chord kEm{"E2", "B2", "G3+B3+E4"};
const Chord kAm{"A2", "E2", "A3+C4+E4"};
const Chord kB{"B2", "F#2", "F#3+B3+D#4"};

// Writes one bar of accompaniment for each chord.
template <class Bar>
std::string Accompany(std::initializer_list<Chord> chords, Bar bar) {
  std::string line;
  // `bar` must fill the same number of beats for each chord, or the part drifts from the melody.
  // In PorchTune the bass for kG becomes "G2:2.5 -:0.5", three beats.
  for (const Chord& chord : chords) line += bar(chord) + " ";
  return line;
}

Wave Repeated(const Wave& bar, float barSeconds, int bars) {
  Wave wave;
  // Each start is multiplied out rather than summed, so rounding does not build up over the bars.
  // A bar that rings on overlaps the next.
  for (int i = 0; i < bars; ++i) wave.Mix(bar, barSeconds * static_cast<float>(i));
  return wave;
}

}  // namespace

Wave PorchTune() {
  constexpr float kBeat = kPorchBeatSeconds;
  constexpr std::string_view kHarmonica =
      "D4 G4:1.5 A4:0.5 | B4:2 D5 | E5:1.5 D5:0.5 C5 | B4:3 | "
      "G4 B4:1.5 A4:0.5 | G4:2 E4 | A4:1.5 B4:0.5 C5 | A4:2.5 -:0.5";
  // Enters after the harmonica's eight bars of three beats, hence the rest of 24.
  constexpr std::string_view kWhistle =
      "-:24 | B5 D6:1.5 B5:0.5 | E6:2 G6 | E6:1.5 D6:0.5 C6 | D6:2 B5 | "
      "C6 E6:1.5 C6:0.5 | A5:1.5 B5:0.5 F#5 | G5:4";
  const auto chords = {kG, kG, kC, kG, kEm, kC, kAm, kD, kG, kEm, kC, kG, kAm, kD, kG, kD};
  const std::string bass = Accompany(chords, [](const Chord& chord) { return chord.root + ":2.5 -:0.5"; });
  const std::string guitar =
      Accompany(chords, [](const Chord& chord) { return "- " + chord.strum + " " + chord.strum; });
  const Wave hooves = Knock(520).With(Knock(700), kBeat, 0.5f).With(Knock(640), 2 * kBeat, 0.5f);

  return Play(Harmonica, kBeat, kHarmonica)
      .With(Play(Whistle, kBeat, kWhistle), 0, 0.3f)
      .Echo(0.75f * kBeat, 0.25f)
      .With(Play(Bass, kBeat, bass), 0, 0.42f)
      .With(Play(Guitar, kBeat, guitar), 0, 0.26f)
      .With(Repeated(hooves, 3 * kBeat, 16), 0, 0.09f);
}

Wave ChaseTune() {
  constexpr float kBeat = kChaseBeatSeconds;
  constexpr std::string_view kTwang =
      "E3:1.5 G3:0.5 B3:2 | A3:0.5 G3:0.5 F#3:0.5 G3:0.5 E3:2 | D3:1.5 F#3:0.5 A3 D4 | B3:4 | "
      "C4:1.5 B3:0.5 G3 E3 | A3:1.5 G3:0.5 E3 C3 | B2 D#3 F#3 A3 | G3:0.5 F#3:0.5 E3:3";
  // The lead passes on: twang guitar for 32 beats, trumpet up to beat 48, then the whistle to the
  // end.
  constexpr std::string_view kTrumpet =
      "-:32 | G4:0.75 G4:0.25 B4 D5:2 | D5:0.75 E5:0.25 D5 A4:2 | C5:0.75 C5:0.25 E5 G5:1.5 F#5:0.5 | E5:3 -";
  constexpr std::string_view kWhistle =
      "-:48 | E6:1.5 D6:0.5 C6 A5 | G5:1.5 A5:0.5 B5 E6 | D#6:2 F#6 D#6 | B5:3.5";
  const auto chords = {kEm, kEm, kD, kEm, kC, kAm, kB, kEm, kG, kD, kC, kEm, kAm, kEm, kB, kB};
  const std::string bass = Accompany(chords, [](const Chord& chord) {
    return chord.root + " " + chord.fifth + " " + chord.root + " " + chord.fifth;
  });
  const std::string guitar = Accompany(chords, [](const Chord& chord) {
    const std::string stride = chord.strum + ":0.5 " + chord.strum + ":0.25 " + chord.strum + ":0.25 ";
    return stride + stride + stride + stride;
  });
  // Strokes at 0, 0.5 and 0.75 of a beat fall together with the guitar's strums of 0.5, 0.25 and
  // 0.25.
  const Wave stride = Brush(1).With(Brush(2), 0.5f * kBeat, 0.5f).With(Brush(3), 0.75f * kBeat, 0.6f);
  const Wave drums = Repeated(stride, kBeat, 2).With(Thump(70, 0.18f), 0, 1.3f).With(Knock(560), kBeat, 0.7f);

  return Play(TwangGuitar, kBeat, kTwang)
      .With(Play(Trumpet, kBeat, kTrumpet), 0, 0.75f)
      .With(Play(Whistle, kBeat, kWhistle), 0, 0.33f)
      .Echo(0.75f * kBeat, 0.3f)
      .With(Play(Bass, kBeat, bass), 0, 0.4f)
      .With(Play(Guitar, kBeat, guitar), 0, 0.15f)
      .With(Repeated(drums, 2 * kBeat, 32), 0, 0.26f);
}

Wave BattleCall() {
  return GunCock().With(Play(TwangGuitar, 0.11f, "E3 B3 E3+B3+E4+G4:7"), 0.2f, 0.6f).Echo(0.22f, 0.25f);
}

Wave BossEntrance() {
  // Gain comes before the other layers join, so it lowers the bell alone.
  return Bell(Pitch("E3"), 1.4f)
      .Gain(0.35f)
      .With(Play(Trumpet, 0.3f, "E3+B3 E3+B3:0.5 F3+C4:1.5 E3+B3:4"), 0.1f, 0.6f)
      .With(Thump(55, 0.7f))
      .With(Thump(55, 0.9f), 1)
      .Echo(0.3f, 0.25f);
}

Wave BossFall() {
  // The first three chords share two beats (0.67 + 0.67 + 0.66), so the fourth meets the bass's
  // C2. The last starts after 2 + 3 + 3 beats, 8 * 0.2 = 1.6 seconds, where the bell strikes.
  return Play(Trumpet, 0.2f, "B3+E4:0.67 B3+E4:0.67 B3+E4:0.66 C4+G4:3 D4+A4:3 E4+G#4+B4:8")
      .With(Play(Bass, 0.2f, "E2:2 C2:3 D2:3 E2:8"), 0, 0.9f)
      .With(Bell(Pitch("E5"), 1), 1.6f, 0.3f)
      .Echo(0.3f, 0.25f);
}

Wave LevelUpFanfare() {
  return Play(Trumpet, 0.1f, "C5 E5 G5 E5+C6:6")
      .With(Play(Chime, 0.06f, "C6 E6 G6 C7:3"), 0.3f, 0.4f)
      .Echo(0.18f, 0.2f);
}

Wave WinFanfare() {
  // After three pick-up beats, all three voices change together at beats 3, 6 and 9.
  return Play(Trumpet, 0.14f, "D4 G4 B4 D5:2 B4 C5+E5:3 B4+D5+G5:7")
      .With(Play(Guitar, 0.14f, "-:3 G3+B3+D4:3 G3+C4+E4:3 G2+D3+G3+B3+D4+G4:8"), 0, 0.5f)
      .With(Play(Bass, 0.14f, "-:3 G2:3 C2:3 G2:8"), 0, 0.7f)
      .Echo(0.24f, 0.2f);
}

Wave FailLament() {
  return Play(Harmonica, 0.33f, "B4 A4 G4:0.5 F#4:0.5 E4:3.5")
      .With(Play(Guitar, 0.33f, "A2+E3+C4:2 B2+F#3+D#4 E2+B2+E3+G3:4"), 0, 0.35f)
      .Echo(0.3f, 0.25f);
}

}  // namespace synth
