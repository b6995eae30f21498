#include "core/economy/Multiplicator.h"

#include <array>
#include <cmath>

#include "core/ads/VideoOutcomes.h"
#include "core/remote/OstraRemoteConfigManager.h"
#include "platform/math/Numbers.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiText.h"

namespace {

struct Zone {
  float above, below;  // degrees anticlockwise from upright
  int place;           // in the list of factors
  Ref<UiText> Multiplicator::*label;
};

// They overlap, and the first that holds the angle counts.
constexpr std::array<Zone, 8> kZones{{
    {13, 20, 0, &Multiplicator::TwoX1},
    {5.5f, 13, 1, &Multiplicator::ThreeX1},
    {1.81f, 5.5f, 2, &Multiplicator::FourX},
    {0, 5.6f, 3, &Multiplicator::TenX1},
    {359, 360, 3, &Multiplicator::TenX1},
    {355.5f, 359, 2, &Multiplicator::FourX2},
    {348.5f, 356.5f, 1, &Multiplicator::ThreeX2},
    {340, 348.5f, 0, &Multiplicator::TwoX2},
}};

// For the places that the remote list leaves out.
constexpr std::array kPlainFactors{1.f, 2.f, 3.f, 10.f};

}  // namespace

void Multiplicator::OnEnable() {
  Remote_multiplier_Numbers = LevelsSinceVideo::HeatTheWheel() ? Remote().hot_eol_multiplier_Converted
                                                               : Remote().eol_multiplier_Numbers;
  for (const Zone& zone : kZones) (this->*zone.label)->SetText("x" + ToText(Factor(zone.place)));
}

void Multiplicator::OnStart() { _Anim->Updated.Add(*this, &Multiplicator::ReadArrow); }

float Multiplicator::Factor(int place) const {
  return place < CountOf(Remote_multiplier_Numbers) ? Remote_multiplier_Numbers[place]
                                                    : kPlainFactors.at(place);
}

void Multiplicator::ReadArrow() {
  if (StopNow) return;
  // Read back from the arrow's rotation, an angle set on a border comes out a hair to one side of it.
  constexpr float kSteps = 1000;  // to the degree
  const float angle = std::round(_AnimArrow->LocalEuler().z * kSteps) / kSteps;
  for (const Zone& zone : kZones) {
    if (angle <= zone.above || angle >= zone.below) continue;
    Multply = Factor(zone.place);
    Highlight(*(this->*zone.label));
    ShowPreview();
    return;
  }
}

void Multiplicator::Highlight(UiText& label) {
  LastText = label;
  const Color thirdColor = LastText == TenX1 ? X4 : X3;
  const std::pair<Ref<UiText>, Color> labels[] = {{TwoX1, X1},  {ThreeX1, X2},        {FourX, thirdColor},
                                                  {TenX1, X10}, {FourX2, thirdColor}, {ThreeX2, X4},
                                                  {TwoX2, X5}};
  // The third factor's two labels light up together.
  const auto isThird = [this](const Ref<UiText>& text) { return text == FourX || text == FourX2; };
  for (const auto& [text, ownColor] : labels) {
    const bool lit = text == LastText || (isThird(text) && isThird(LastText));
    text->color = lit ? ScaleColor : ownColor;
    text->Object().SetLocalScale(lit ? TextScaleValue : TextScaleDefault);
  }
}

void Multiplicator::ShowPreview() {
  if (!NewScoreText || CurrentLevelScore <= 0) return;
  NewScore = ToInt(Multply * static_cast<float>(CurrentLevelScore));
  NewScoreText->SetText(ToText(NewScore));
}

void Multiplicator::StopMultplyAndSendValue() {
  _Anim->Pause();
  StopNow = true;
  MultplyText->Object().SetActive(true);
  MultplyText->SetText("x" + ToText(Multply));
  if (LastText) tween::Scale(LastText->Object(), 2, 0.5f).Eased(Ease::OutBack);
}
