#include "content/screens/SaveTroubleNotice.h"

#include "content/scenes/SceneFrame.h"
#include "content/ui/Kit.h"
#include "platform/scene/Runtime.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Preferences.h"
#include "toolkit/events/StepRelays.h"

namespace {

// A notice may come in the middle of a gunfight, which waits until the player has read it.
class GameTimeHold : public Component {
  void OnEnable() override { Runtime::Current().HoldGameTime(true); }
  void OnDisable() override { Runtime::Current().HoldGameTime(false); }
};

void OpenNotice(SceneObject& parent, std::string_view term) {
  BuildObject("SaveTrouble", &parent, [term](SceneObject& window) {
    window.Add<GameTimeHold>();
    SceneObject& sheet = kit::Window(window, "save.title", {920, 760}).sheet;
    kit::Label(sheet, term, {0, 70}, {780, 380}, kit::Dark().Wrapped());
    kit::Button(sheet, "Close", "save.ok", {0, -230}).Clicked.Wire(window, [&window] { Destroy(window); });
  });
}

}  // namespace

void AddSaveTroubleNotice(const SceneFrame& frame) {
  SceneObject& top = frame.Layer(UiLayer::Top);
  // Looked for in every frame, so that a folder that fills up during play is reported when it happens.
  top.Add<UpdateEvent>().UpdateEvents.Wire(top, [&top] {
    using Trouble = PreferenceStore::Trouble;
    const Trouble trouble = Preferences::Store()->TakeTrouble();
    if (trouble == Trouble::SaveSetAside) OpenNotice(top, "save.setAside");
    if (trouble == Trouble::CannotWrite) OpenNotice(top, "save.cannotWrite");
  });
}
