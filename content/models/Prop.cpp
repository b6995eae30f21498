/*
 * Keeps the shelf of named props and makes them when first asked for. ListAllProps records only
 * names and builders; FindProp then runs a builder once and keeps the prop with its mesh, and
 * PropMesh adds a lit mesh on demand. Builders may call PropNamed for their parts, so one request
 * can set off others.
 */
#include "content/models/Prop.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "content/models/PropMakers.h"
#include "content/shapes/Palette.h"

namespace {

struct Entry {
  Prop (*make)();
  std::optional<Prop> prop;
  MeshPtr mesh;
  MeshPtr litMesh;
};

using Shelf = std::map<std::string_view, Entry>;

Shelf ListAllProps() {
  Shelf shelf;
  for (const auto family : {StorefrontProps, LandmarkProps, CoverProps, StreetProps, PlantProps, RockProps,
                            MineProps, FortProps, RailwayProps}) {
    // A name used twice keeps the later builder.
    for (const PropMaker& maker : family()) shelf[maker.name] = {maker.make};
  }
  return shelf;
}

Shelf& AllProps() {
  // Builders must not run during this initialisation, since they may call back into AllProps.
  static Shelf shelf = ListAllProps();
  return shelf;
}

Shape WithLitWindows(Shape shape) {
  constexpr Color kLitRoom = Color::Hex(0xE0A052);
  for (Shape::Face& face : shape.faces) {
    // Only an exact match of the first corner's colour counts, so a tinted pane stays dark.
    const bool isGlass = face.colors[0] == palette::kGlass;
    if (!isGlass && face.colors[0] != palette::kRoom) continue;
    face.colors.fill(isGlass ? palette::kLamplight : kLitRoom);
    face.glow = 1;
  }
  return shape;
}

}  // namespace

Prop& Prop::AddSolid(Vec3 foot, Vec3 size) {
  solids.push_back({foot + Vec3{0, size.y / 2, 0}, size});
  return *this;
}

Prop& Prop::Add(const Prop& part, Vec3 position, float yaw, float scale) {
  const Quat turn = AngleAxis(yaw, kUp);
  // Scales, turns and moves in the same order as the shape below, so solids and spots stay in step
  // with it.
  const auto placed = [&](Vec3 point) { return position + turn * (point * scale); };
  shape += Shape(part.shape).Scale(scale).Yaw(yaw).Move(position);
  for (const Solid& solid : part.solids) {
    solids.push_back({placed(solid.centre), solid.size * scale, solid.yaw + yaw});
  }
  for (const Spot& spot : part.spots) spots.push_back({spot.name, placed(spot.position)});
  return *this;
}

const Prop::Spot* Prop::FindSpot(std::string_view name) const {
  const auto found = std::ranges::find(spots, name, &Spot::name);
  return found == spots.end() ? nullptr : &*found;
}

const Prop* FindProp(std::string_view name) {
  const auto found = AllProps().find(name);
  if (found == AllProps().end()) return nullptr;
  // Map entries do not move, so the reference holds while the builder looks up other props. A prop
  // that needs itself would recurse without end.
  Entry& entry = found->second;
  if (!entry.prop) {
    entry.prop = entry.make();
    entry.mesh = entry.prop->shape.ToMesh();
    entry.prop->bounds = entry.mesh->bounds;
  }
  return &*entry.prop;
}

const Prop& PropNamed(std::string_view name) {
  const Prop* prop = FindProp(name);
  if (!prop) throw std::invalid_argument("no prop is named \"" + std::string(name) + '"');
  return *prop;
}

std::vector<std::string_view> PropNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, entry] : AllProps()) names.push_back(name);
  return names;
}

MeshPtr PropMesh(std::string_view name, bool lampsLit) {
  // Must come first: it fills the entry and throws for an unknown name.
  const Prop& prop = PropNamed(name);
  Entry& entry = AllProps().at(name);
  if (lampsLit && !entry.litMesh) entry.litMesh = WithLitWindows(prop.shape).ToMesh();
  return lampsLit ? entry.litMesh : entry.mesh;
}
