// Components that place and size rectangles. Each runs at the end of a frame in which something it depends on
// changed, and at no other time. Groups take their active children in order, whatever their scale.
#pragma once

#include <vector>

#include "platform/ui/UiRect.h"

class UiLayout : public Component {
 public:
  // Asks the layouts on an object to run again; needed only after changing their fields.
  static void Invalidate(const SceneObject* object);

  void Run();

 protected:
  virtual void Arrange(UiRect& rect) = 0;
  std::vector<UiRect*> Items() const;

 private:
  void OnEnable() override { Invalidate(&Object()); }
  void OnChildrenChanged() override { Invalidate(&Object()); }

  bool _waiting = false;
};

enum class Stacking { Row, Column };

// Children side by side from the left, or one under another from the top.
class StackLayout : public UiLayout {
 public:
  explicit StackLayout(Stacking direction, float gap = 0) : stacking(direction), spacing(gap) {}

  Stacking stacking;
  float spacing;
  Margins padding;
  Vec2 alignment = Anchor::kCenter;
  bool stretchesAcross = false;  // a column's children take its width, a row's its height
  bool fitsContent = false;      // its own length follows its children's

 private:
  void Arrange(UiRect& rect) override;
};

// Children in equal cells, row by row from the top left.
class GridLayout : public UiLayout {
 public:
  GridLayout(int columnCount, Vec2 cell, Vec2 gap = {})
      : columns(columnCount), cellSize(cell), spacing(gap) {}

  int columns;
  Vec2 cellSize;
  Vec2 spacing;
  Margins padding;
  Vec2 alignment = Anchor::kTop;
  bool fitsContent = false;  // its own height follows the rows'

 private:
  void Arrange(UiRect& rect) override;
};

// Sizes a rectangle to the text on its object: the height of a text that wraps, else the width.
class FitToText : public UiLayout {
 public:
  explicit FitToText(float mostRoom = 1e6f) : limit(mostRoom) {}

  float limit;  // beyond it the text shrinks

 private:
  void Arrange(UiRect& rect) override;
};
