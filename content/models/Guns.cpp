/*
 * Turns a table of named designs into finished gun models, and adds two simpler guns that stand
 * outside the table. A request by name looks in a cache first. On a miss it finds the design,
 * picks the pistol or rifle builder by pattern, makes the mesh from the finished shape and keeps
 * the result for the rest of the run. The references handed out point into that lasting storage,
 * so callers need not copy a model.
 */
#include "content/models/Guns.h"

#include <map>
#include <stdexcept>
#include <string>

#include "content/models/GunDesign.h"
#include "content/shapes/Shapes.h"

using namespace palette;
using namespace shapes;

namespace {

using enum GunDesign::Pattern;
using enum GunDesign::Extra;

constexpr Color kBlued = Color::Hex(0x4B5C78);
constexpr Color kCopper = Color::Hex(0xC57445);
constexpr Color kWalnut = Color::Hex(0x7C4526);
constexpr Color kCherry = Color::Hex(0x963526);
constexpr Color kMaple = Color::Hex(0xD39F58);
constexpr Color kEbony = Color::Hex(0x30262A);
constexpr Color kOlive = Color::Hex(0x667244);
constexpr Color kViolet = Color::Hex(0x7643B5);
constexpr Color kTurquoise = Color::Hex(0x2FB5AE);

// The name is a view, so it must refer to text that lasts, as the string literals in the table do.
struct NamedDesign {
  std::string_view name;
  GunDesign design;
};

// The pattern, the barrel's length, then the colours of barrel, frame, stock and trim.
constexpr NamedDesign kDesigns[] = {
    {"Default", {kRevolver, 0.12f, kSteel, kIron, kWalnut, kBrass}},
    {"Revolver", {kRevolver, 0.16f, kBlued, kSteel, kMaple, kIron}},
    {"Old Revolver", {kOpenTop, 0.13f, kRust, kIron, kGreyPlank, kCanvas, kWrap}},
    {"Revolver 1860", {kOpenTop, 0.2f, kIron, kBrass, kWalnut, kBrass}},
    {"Revolver 1865", {kRevolver, 0.075f, kSilver, kSteel, kCherry, kIron, kRoundButt}},
    {"Pistol 1845", {kCaplock, 0.17f, kSteel, kIron, kWalnut, kBrass, kRoundButt}},
    {"Old Revolver Classic", {kPepperbox, 0.07f, kIron, kCopper, kMaple, kBrass, kRoundButt}},
    {"Revolver EPIC", {kRevolver, 0.19f, kViolet, kSilver, kEbony, kGold, kBands | kStar | kInlay}},
    {"Classic", {kRevolver, 0.15f, kSilver, kSilver, kIvory, kIron, kStar}},
    {"Pistol 1845 Classic", {kCaplock, 0.2f, kBrass, kSilver, kCherry, kGold, kRoundButt | kBands | kStar}},
    {"Revolver 1860 Legend", {kOpenTop, 0.21f, kSilver, kCopper, kTurquoise, kCopper, kInlay | kStar}},
    {"Navy Colt 1851", {kOpenTop, 0.18f, kDenim, kBrass, kIvory, kBrass, kBands}},
    {"Remington Derringer", {kDerringer, 0.025f, kSilver, kBrass, kIvory, kBrass, kRoundButt | kInlay}},
    {"Colt Walker", {kOpenTop, 0.27f, kBlackIron, kSteel, kCherry, kBrass}},
    {"Colt Single Action Army", {kRevolver, 0.22f, kIron, kCopper, kEbony, kBrass, kStar}},
    {"Revolver Black Silver", {kMagnum, 0.17f, kBlackIron, kSilver, kEbony, kSilver, kStar | kBands}},
    {"Revolver Gold Premium", {kMagnum, 0.2f, kGold, kGold, kIvory, kRed, kStar | kInlay}},
    {"Ruger Redhawk Old", {kMagnum, 0.11f, kSteel, kSteel, kRed, kIron, kRoundButt}},
    {"Colt Python 686", {kMagnum, 0.23f, kSilver, kBlued, kMaple, kRed}},
    {"Revolver 1860 Legend Gold", {kOpenTop, 0.25f, kGold, kGold, kEbony, kIvory, kInlay | kStar | kBands}},

    {"Riffle Default", {kLeverAction, 0.46f, kIron, kSteel, kWalnut, kIron}},
    {"Thomas's Riffle", {kLeverAction, 0.4f, kBlued, kIron, kMaple, kRed, kWrap | kBigLoop}},
    {"Riffle Old", {kMusket, 0.66f, kRust, kIron, kGreyPlank, kCanvas, kWrap}},
    {"Riffle Legend", {kLeverAction, 0.56f, kSilver, kSilver, kCherry, kTurquoise, kStar | kInlay}},
    {"Riffle 1860", {kLeverAction, 0.58f, kBlued, kBrass, kWalnut, kBrass, kBands}},
    {"Riffle Gold", {kLeverAction, 0.52f, kGold, kGold, kIvory, kBrass, kStar | kBigLoop}},
    {"Winchester 21", {kDoubleBarrel, 0.55f, kBlued, kSilver, kCherry, kBrass, kInlay}},
    {"Vintage Rifle", {kMusket, 0.72f, kSteel, kBrass, kMaple, kBrass, kBands | kLongScope}},
    {"M40 A3", {kBoltAction, 0.62f, kBlackIron, kIron, kOlive, kIron, kScope}},
    {"Rifle W1876 ", {kLeverAction, 0.66f, kIron, kCopper, kCherry, kCopper, kBands}},
    {"Rifle W1876 Common", {kLeverAction, 0.64f, kSteel, kBlued, kMaple, kIron, kScope}},
    {"W1876 Old", {kLeverAction, 0.68f, kRust, kIron, kDarkTimber, kBrass, kWrap | kLongScope}},
    {"W1876 Epic", {kLeverAction, 0.68f, kSilver, kGold, kViolet, kGold, kScope | kStar | kBigLoop}},
    {"Riffle EPIC BLACK", {kBoltAction, 0.72f, kBlackIron, kBlackIron, kEbony, kRed, kScope | kStar}},
    {"Riffle EPIC", {kDoubleBarrel, 0.68f, kGold, kSilver, kTurquoise, kGold, kScope | kStar | kInlay}},
};

// The last step for every gun here, since the builders fill in the shape but no mesh. A shape
// changed after this would no longer match its mesh.
GunModel Sealed(GunModel gun) {
  gun.mesh = gun.shape.ToMesh();
  return gun;
}

// Names are compared character for character, including case and spaces: "Rifle W1876 " is found
// only with its final space. If two rows shared a name, the first would win.
GunModel BuildNamed(std::string_view weaponName) {
  for (const auto& [name, design] : kDesigns) {
    // IsRifle compares positions in the Pattern list, so a new pattern must be put on the proper
    // side of kLeverAction to reach the right builder.
    if (name == weaponName) return Sealed(design.IsRifle() ? BuildRifle(design) : BuildPistol(design));
  }
  // The name is quoted in the message, so a stray space in it can be seen.
  throw std::invalid_argument("no gun model is named \"" + std::string(weaponName) + '"');
}

GunModel BuildOutlawRevolver() {
  Shape gun = Beam({0, -0.055f, -0.02f}, {0, 0.06f, 0.02f}, 0.04f, kWalnut);
  // Five sides here and four on the barrel keep the triangle count low.
  gun += gun_parts::Tube(0.02f, 0.11f, 0.07f, 0.036f, kIron, 5);
  // Starts at 0.11, where the thicker tube ends.
  gun += gun_parts::Tube(0.11f, 0.3f, 0.082f, 0.02f, kSteel, 4);
  // The muzzle repeats the barrel's height and far end, so change them together.
  return Sealed({.shape = gun, .muzzle = {0, 0.082f, 0.3f}, .foregrip = {0, -0.04f, 0.01f}});
}

GunModel BuildOutlawRifle() {
  // The outline is in (z, y): the stock runs back to z = -0.32 and drops as it goes.
  Shape gun = Profile({{0.05f, 0.06f}, {-0.32f, 0.01f}, {-0.32f, -0.13f}, {0.05f, -0.005f}}, 0.045f, kWalnut);
  gun += Box({0.05f, 0.085f, 0.16f}, kSteel).Move(0, 0.038f, 0.13f);
  // Centred at 0.33 and 0.24 long, it begins at 0.21, exactly where the steel box ends.
  gun += Box({0.045f, 0.05f, 0.24f}, kWalnut).Move(0, 0.03f, 0.33f);
  // Begins 0.01 inside the steel box, so no gap shows at the joint.
  gun += gun_parts::Tube(0.2f, 0.7f, 0.062f, 0.022f, kIron, 4);
  // The foregrip at z = 0.3 lies within the wooden fore-end, which spans 0.21 to 0.45.
  return Sealed({.shape = gun, .muzzle = {0, 0.062f, 0.7f}, .foregrip = {0, 0.01f, 0.3f}});
}

}  // namespace

const GunModel& GunNamed(std::string_view weaponName) {
  // The transparent comparison lets a string_view be looked up without making a string. A map also
  // keeps its entries in place as it grows, so references returned earlier stay valid.
  static std::map<std::string, GunModel, std::less<>> made;
  auto found = made.find(weaponName);
  // The model is built before the entry is inserted, so an unknown name throws and leaves the
  // cache as it was.
  if (found == made.end()) found = made.emplace(weaponName, BuildNamed(weaponName)).first;
  return found->second;
}

// Gives the names in table order, pistols before rifles, without building anything. The views stay
// valid for the whole run.
std::vector<std::string_view> GunNames() {
  std::vector<std::string_view> names;
  for (const NamedDesign& gun : kDesigns) names.push_back(gun.name);
  return names;
}

// Built on the first call, once even if several threads arrive together. It is not in kDesigns, so
// neither GunNamed nor GunNames knows of it.
const GunModel& OutlawRevolver() {
  static const GunModel gun = BuildOutlawRevolver();
  return gun;
}

const GunModel& OutlawRifle() {
  static const GunModel gun = BuildOutlawRifle();
  return gun;
}
