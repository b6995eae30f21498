// The service that knows the scenes of the build, in their order, and switches between them. A switch happens
// at the very end of a frame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Event.h"

class Component;

class Scenes : public Referent {
 public:
  // `path` is like "Scenes/Start.scene". `build` makes the scene's objects, which sleep until it returns.
  void Register(std::string path, std::function<void()> build);
  // While a scene is being built: this component wakes before the others.
  void WakeFirst(Component& component);

  int Count() const { return static_cast<int>(_scenes.size()); }
  bool Has(int index) const { return index >= 0 && index < Count(); }
  const std::string& PathOf(int index) const { return _scenes.at(index).path; }
  // The path without its folders and its extension.
  std::string NameOf(int index) const;
  // The first scene of that name, or -1.
  int IndexOf(std::string_view name) const;

  // -1 and empty before the first load.
  int ActiveIndex() const { return _active; }
  std::string ActiveName() const { return Has(_active) ? NameOf(_active) : ""; }

  // These refuse a scene outside the build, log that and return false. Of two requests the later names the
  // scene, and the sooner decides when.
  bool Load(int index);
  bool Load(std::string_view name);
  // Leaves the present scene a few frames to show a loading bar.
  bool LoadWithProgress(int index);
  bool IsLoading() const { return _request.has_value(); }
  // Of the load under way, in 0..1.
  float Progress() const;

  // After a scene has been built and woken.
  Event<> Loaded;

 private:
  friend class Runtime;

  struct Entry {
    std::string path;
    std::function<void()> build;
  };
  struct Request {
    int index;
    int framesLeft;
  };

  bool Ask(int index, int frames);
  void SwitchIfDue();

  std::vector<Entry> _scenes;
  std::optional<Request> _request;
  int _active = -1;
};
