// The row of tabs at the foot of the home screen, and the empty pages that the features fill:
//
//   SceneObject& page = TabPage(home, Tab::League);
//   TabOf(home, Tab::Houses)._HouseBuildButton = firstCard.build;
#pragma once

class MainMenuButtonAnim;
class SceneFrame;
class SceneObject;
struct HomeLayout;

// From the left.
enum class Tab { Shop, Characters, Battle, Guns, League, Houses };

// Comes before the builders of the pages.
void AddTabRow(const SceneFrame& frame, const HomeLayout& home);

MainMenuButtonAnim& TabOf(const HomeLayout& home, Tab tab);
// Inactive until its tab is opened. Its child 0 is a backdrop that hides the 3D view; the room between
// theme::kPageTop and theme::kPageBottom is free. The battle tab's page is the home screen's front.
SceneObject& TabPage(const HomeLayout& home, Tab tab);
// The tab's red mark, hidden at first.
SceneObject& TabBadge(const HomeLayout& home, Tab tab);
