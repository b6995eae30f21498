// Watches the screens of a playtest go by. Each new one, once it has settled, is checked for clipped texts
// and names cut short and, if there is a folder for it, saved as a picture.
#pragma once

#include <set>
#include <string>

class Photographer {
 public:
  // An empty folder takes no pictures.
  explicit Photographer(std::string folder);

  void AfterFrame();

 private:
  std::string _folder;
  std::string _lastSeen;
  std::set<std::string> _met;
  int _frames = 0;
};
