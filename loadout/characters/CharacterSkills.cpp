// CharacterSettings: the skill badges, and the windows that tell of a skill and of a character.
#include "loadout/characters/CharacterData.h"
#include "loadout/characters/CharacterSettings.h"
#include "platform/math/Numbers.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Visibility.h"
#include "platform/text/TranslatedText.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {

// The children of both windows.
constexpr int kCloseButtons[] = {0, 2};
constexpr int kPicture = 3;
constexpr int kName = 4;
constexpr int kDescription = 5;
constexpr int kDetails = 6;  // the skill's value, or the character's badges

}  // namespace

// The badge is a reference and the term a view, so a Skill owns neither. Both users build the
// list, walk it once and drop it.
struct CharacterSettings::Skill {
  const ObjectTemplate& badge;
  bool held;  // by the character
  std::string_view term;
  std::string value;  // empty for a skill without one
};

// Gives all four skills in a fixed order, held or not, and leaves it to the callers to skip those
// that are not held. A damage bonus of 10 yields "+10" and is held; a reload factor of 1 yields
// "x1" but is not, while 2 is.
std::vector<CharacterSettings::Skill> CharacterSettings::SkillsOf(const CharacterData& character) const {
  const bool deadEye = character._deadEyeSkill;
  const int damage = character._BonusDamageSkill;
  const int health = character._BonusHealthSkill;
  const int reload = character._BonusReloadSpeedSkill;
  // A reload factor of 1 is no skill, on the screen and in the info window alike.
  return {
      {*DeadEyeSkillButton, deadEye, "DEADEYESKILDESCRIPTION", ""},
      {*BonusDamageSkillButton, damage > 0, "BONUSDAMAGEDESCRIPTION", "+" + ToText(damage)},
      {*BonusHealthSkillButton, health > 0, "BONUSHEALTHDESCRIPTION", "+" + ToText(health)},
      {*BonusReloadSpeedSkillButton, reload >= 2, "BONUSRELOADSPEEDDESCRIPTION", "x" + ToText(reload)},
  };
}

void CharacterSettings::CreateBonusSkillButton(int index) {
  for (const Ref<SceneObject>& badge : BonusSkills) {
    Hide(badge);  // out of the row at once
    Destroy(*badge);
  }
  // The list must not keep badges that were just destroyed, or the next character shown would hide
  // and destroy them again.
  BonusSkills.clear();

  const CharacterData& character = Character(index);
  for (const Skill& skill : SkillsOf(character)) {
    if (!skill.held) continue;
    SceneObject& badge = skill.badge.Instantiate(BonusSkillParent.Get());
    Event<>& clicked = badge.Get<UiButton>().Clicked;
    clicked.Clear();
    // The window's contents are fixed now, when the badge is made. Dead eye has an empty value, so
    // the last argument is false and its window shows no value; a reload factor of 2 passes "x2"
    // and true.
    clicked.Add(*this, &CharacterSettings::CreateDeadEyeBonusWindow, badge.Child(0).Get<UiImage>().sprite,
                character._characterFullName, skill.term, skill.value, !skill.value.empty());
    clicked.Add(*this, &CharacterSettings::Play, ArrowSound);
    BonusSkills.push_back(badge);
    Show(badge);
  }
}

// Shared by both window kinds, which works because their close buttons sit at the same child
// positions. Each call makes a new copy, and the caller fills in the rest through the returned
// reference.
SceneObject& CharacterSettings::OpenWindow(const ObjectTemplate& window, SceneObject& parent) {
  SceneObject& copy = window.Instantiate(&parent);
  Show(copy);
  for (const int child : kCloseButtons) {
    Event<>& clicked = copy.Child(child).Get<UiButton>().Clicked;
    // The copy is captured by reference and is also the listener's target; closing destroys this
    // copy and leaves the template alone.
    clicked.Add(copy, [&copy] { Destroy(copy); });
    clicked.Add(*this, &CharacterSettings::Play, ArrowSound);
  }
  return copy;
}

void CharacterSettings::CreateDeadEyeBonusWindow(Ref<Sprite> picture, const std::string& characterName,
                                                 std::string_view SkillDescription,
                                                 const std::string& SkillResult, bool ResultText) {
  const SceneObject& window = OpenWindow(*SkillWindow, *SkillWindowParent);
  auto& image = window.Child(kPicture).Get<UiImage>();
  image.sprite = picture;
  // The native size comes from the sprite, so this has to follow the assignment.
  image.SetNativeSize();
  window.Child(kName).Get<UiText>().SetText(characterName);
  Translate(window.Child(kDescription).Get<UiText>(), SkillDescription);
  auto& value = window.Child(kDetails).Get<UiText>();
  // The text is set even when it is switched off, so no placeholder from the template remains in
  // it.
  value.SetEnabled(ResultText);
  value.SetText(SkillResult);
}

void CharacterSettings::CreateInfoWindow() {
  Play(ArrowSound);
  // Describes the character last shown, who need not be the selected one; before any has been
  // shown, the index is 0.
  const CharacterData& character = Character(CurrentIndexOfCharacter);
  const SceneObject& window = OpenWindow(*InfoWindow, *InfoWindowParent);
  window.Child(kPicture).Get<UiImage>().sprite = character._characterImage;
  window.Child(kName).Get<UiText>().SetText(character._characterFullName);
  // The code name serves as the translation term of the story, so changing it also changes which
  // text is looked up.
  Translate(window.Child(kDescription).Get<UiText>(), character._characterCodeName);
  for (const Skill& skill : SkillsOf(character)) {
    // These badges hang in the window and are not entered in BonusSkills, so rebuilding the row
    // leaves them alone. They also get no listener here, unlike those in the row.
    if (skill.held) Show(skill.badge.Instantiate(&window.Child(kDetails)));
  }
}
