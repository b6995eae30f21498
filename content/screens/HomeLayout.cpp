/*
 * Lays the home screen out as nested groups under one root on the Home layer, then registers that
 * root as the screen `MenuController` starts with.
 */
#include "content/screens/HomeLayout.h"

#include "content/scenes/SceneFrame.h"
#include "content/ui/Kit.h"
#include "core/flow/MenuController.h"
#include "platform/ui/Layouts.h"

namespace {

SceneObject& SideColumn(SceneObject& front, std::string name, float x) {
  SceneObject& column = kit::Column(front, std::move(name), {x, 230}, {180, 1000}, 30);
  column.Get<StackLayout>().alignment = Anchor::kTop;
  return column;
}

}  // namespace

// Members are initialised in the order the header declares them, so `root` and `front` must stay
// declared ahead of the groups built inside them.
HomeLayout::HomeLayout(const SceneFrame& frame)
    : root(kit::Screen(frame.Layer(UiLayer::Home), "HomeScreen")),
      front(kit::Screen(root, "Front")),
      leftColumn(SideColumn(front, "LeftColumn", -432)),
      rightColumn(SideColumn(front, "RightColumn", 432)),
      pages(kit::Screen(root, "Pages")),
      tabs(kit::Screen(root, "Tabs")) {
  auto& menu = frame.Manager<MenuController>();
  menu._StartWithHome = true;
  menu.HomeStartScreen = root;
}
