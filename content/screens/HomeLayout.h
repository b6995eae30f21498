// The places on a level's home screen, into which the features put their buttons and pages.
#pragma once

class SceneFrame;
class SceneObject;

struct HomeLayout {
  explicit HomeLayout(const SceneFrame& frame);

  SceneObject& root;   // all of it; hidden when the battle begins
  SceneObject& front;  // what shows while no tab's page covers it
  // Down the sides of the front, for `kit::SideButton`s.
  SceneObject& leftColumn;
  SceneObject& rightColumn;
  SceneObject& pages;  // the tabs' menus
  SceneObject& tabs;
};
