/*
 * Holds the wardrobe: one constant outfit for each look, found by using the look's number as an
 * index. Nothing but position ties an entry to its look, so the table and the enum must be changed
 * together. An entry names just what differs from the defaults in `Outfit`, which is why the rank
 * and file set no face and come out mean, while the heroes are each given a friendly or stern one.
 * Skin, hair, shirt, trousers and boots have no default there, and every entry gives them. The
 * named colours below are shared between entries, so changing one repaints several figures at
 * once.
 */
#include "content/figures/Outfit.h"

#include <array>

#include "content/shapes/Palette.h"

namespace {

using Frame = Outfit::Frame;
using Face = Outfit::Face;
using Hair = Outfit::Hair;
using Whiskers = Outfit::Whiskers;
using Sleeves = Outfit::Sleeves;
using Wrap = Outfit::Wrap;
using Neckwear = Outfit::Neckwear;

// The most widely shared skin: Cowgirl, Sheriff, Marshal, BlueBandit, Convict, Deserter and
// IronBaron. It thus spans heroes, bandits and a boss, and a change made for one group shows in
// the others.
constexpr Color kFair = Color::Hex(0xF5C9A0);
// Worn by Drifter, RedBandit, PurpleBandit, Outlaw and BigBruiser. Two of the shared tones do not
// cover everyone: Undertaker and BoneReaper carry paler skins written straight into their entries.
constexpr Color kTanned = Color::Hex(0xE3A877);
// Worn by Huntress, Vaquero and Bandolero, all of whom pair it with the shared black hair.
constexpr Color kOlive = Color::Hex(0xC98E5E);
// Worn by Gambler and Rustler. Gambler adds pale gloves over it, while Rustler names none and so
// keeps the empty default.
constexpr Color kDark = Color::Hex(0x96603C);
// Worn by Drifter and BlueBandit. Cowgirl, Marshal, Convict, Deserter and Undertaker have hair
// colours of their own, so this is not the place to change theirs.
constexpr Color kBrownHair = Color::Hex(0x5A3520);
// The hair colour of ten looks. BigBruiser is among them although he is bald: his entry has a
// beard, and the outfit keeps one colour for hair and no separate one for whiskers.
constexpr Color kBlackHair = Color::Hex(0x26202A);
// Worn by Sheriff and IronBaron, both with whiskers. It is a little grey, so it stays apart from
// the brighter whites of shirts such as 0xFAF4E8.
constexpr Color kWhiteHair = Color::Hex(0xEDEAE4);
// Worn by Drifter and Vaquero. The brighter boots of Cowgirl, Huntress and Outlaw, and the grey
// ones of IronBaron, are set in their entries.
constexpr Color kBrownBoots = Color::Hex(0x5E3620);
// The boots of thirteen looks, from Sheriff to BoneReaper. It is kept apart from the soot below,
// so boots can be lightened without changing vests, masks or gloves.
constexpr Color kBlackBoots = Color::Hex(0x2A2428);
// The near-black of the outlaws' clothes, which no hero wears. It serves in many roles: a vest and
// gloves for RedBandit, a mask for PurpleBandit, stripes for Convict, a shirt for Rustler,
// trousers for IronBaron. A change here therefore has to look right as cloth of each kind, and
// against the dark trousers 0x2B2A36 that several of these figures wear with it.
constexpr Color kSoot = Color::Hex(0x24222B);

// In the order of Look. The outlaws wear strong colours over dark legs, which no sand or timber has.
// clang-format off
constexpr std::array kOutfits{
    // Drifter
    Outfit{.skin = kTanned, .face = Face::Friendly, .hairColor = kBrownHair, .whiskers = Whiskers::Stubble,
           .shirt = Color::Hex(0x5B9BD0), .sleeves = Sleeves::Rolled, .wrap = Wrap::Vest,
           .wrapColor = Color::Hex(0x7A4526), .trim = Color::Hex(0xB07A45), .neckwear = Neckwear::Kerchief,
           .neckwearColor = Color::Hex(0xD8382C),
           .trousers = Color::Hex(0x35507A), .boots = kBrownBoots, .gloves = Color::Hex(0x96602F),
           .hat = Hat::Cattleman},
    // Cowgirl
    Outfit{.frame = Frame::Woman, .skin = kFair, .face = Face::Friendly, .hair = Hair::Braids,
           .hairColor = Color::Hex(0xC4501F),
           .shirt = Color::Hex(0xFAF0DA), .sleeves = Sleeves::Rolled, .wrap = Wrap::Vest,
           .wrapColor = Color::Hex(0x1F9A94), .trim = Color::Hex(0x7FD6C8), .neckwear = Neckwear::Kerchief,
           .neckwearColor = Color::Hex(0xF5B92E),
           .trousers = Color::Hex(0x4673AE), .boots = Color::Hex(0xA8342B), .gloves = Color::Hex(0xB9814A),
           .hat = Hat::Rodeo},
    // Sheriff
    Outfit{.skin = kFair, .face = Face::Stern, .hairColor = kWhiteHair, .whiskers = Whiskers::Horseshoe,
           .shirt = Color::Hex(0xF3EDE0), .wrap = Wrap::Vest, .wrapColor = Color::Hex(0x2E3440),
           .trim = Color::Hex(0x4C566A), .neckwear = Neckwear::Tie, .neckwearColor = Color::Hex(0x9E2A26),
           .badge = palette::kGold,
           .trousers = Color::Hex(0x76684F), .boots = kBlackBoots, .hat = Hat::Sheriff},
    // Marshal
    Outfit{.frame = Frame::Woman, .skin = kFair, .face = Face::Stern, .hair = Hair::Long,
           .hairColor = Color::Hex(0xF0C85A),
           .shirt = Color::Hex(0x27406E), .wrap = Wrap::Duster, .wrapColor = Color::Hex(0xF2EDE2),
           .trim = Color::Hex(0xB9C2D0), .neckwear = Neckwear::Kerchief,
           .neckwearColor = Color::Hex(0xC8372D), .badge = palette::kSilver,
           .trousers = Color::Hex(0x262C3C), .boots = kBlackBoots, .gloves = Color::Hex(0x33303C),
           .hat = Hat::Cavalry},
    // Huntress
    Outfit{.frame = Frame::Woman, .skin = kOlive, .face = Face::Stern, .hair = Hair::Plait,
           .hairColor = kBlackHair,
           .shirt = Color::Hex(0x5F7F45), .wrap = Wrap::Jacket, .wrapColor = Color::Hex(0xD29A55),
           .trim = Color::Hex(0x8A5328), .neckwear = Neckwear::Kerchief,
           .neckwearColor = Color::Hex(0x2FB5B0), .bandoliers = 1,
           .trousers = Color::Hex(0x55402F), .boots = Color::Hex(0xA06C3A), .hat = Hat::Ranger},
    // Gambler
    Outfit{.skin = kDark, .face = Face::Friendly, .hairColor = kBlackHair, .whiskers = Whiskers::Goatee,
           .shirt = Color::Hex(0xFAF4E8), .wrap = Wrap::Jacket, .wrapColor = Color::Hex(0x7B2A62),
           .trim = Color::Hex(0xE9B53C), .neckwear = Neckwear::Tie, .neckwearColor = Color::Hex(0x23202A),
           .trousers = Color::Hex(0x33303C), .boots = kBlackBoots, .gloves = Color::Hex(0xFAF4E8),
           .hat = Hat::Gambler},
    // Vaquero
    Outfit{.skin = kOlive, .face = Face::Friendly, .hairColor = kBlackHair, .whiskers = Whiskers::Moustache,
           .shirt = Color::Hex(0xF1E4C6), .wrap = Wrap::Poncho, .wrapColor = Color::Hex(0x2C8A5B),
           .trim = Color::Hex(0xF3D27A), .neckwear = Neckwear::Kerchief,
           .neckwearColor = Color::Hex(0xD8382C),
           .trousers = Color::Hex(0x3A3340), .chaps = Color::Hex(0x84502C), .boots = kBrownBoots,
           .hat = Hat::Sombrero},
    // RedBandit
    Outfit{.skin = kTanned, .hairColor = kBlackHair,
           .shirt = Color::Hex(0xE02424), .wrap = Wrap::Vest, .wrapColor = kSoot,
           .trim = Color::Hex(0x45434F), .neckwear = Neckwear::Mask, .neckwearColor = Color::Hex(0xF5F0E6),
           .trousers = Color::Hex(0x2B2A36), .boots = kBlackBoots, .gloves = kSoot, .hat = Hat::Outlaw},
    // BlueBandit
    Outfit{.skin = kFair, .hairColor = kBrownHair,
           .shirt = Color::Hex(0x1F5FE0), .sleeves = Sleeves::Rolled, .wrap = Wrap::Braces,
           .wrapColor = Color::Hex(0xF5F0E6), .neckwear = Neckwear::Mask,
           .neckwearColor = Color::Hex(0xE02424),
           .trousers = Color::Hex(0x22283C), .boots = kBlackBoots, .hat = Hat::Bowler},
    // PurpleBandit
    Outfit{.skin = kTanned, .hair = Hair::Long, .hairColor = kBlackHair,
           .shirt = Color::Hex(0xEDE6D6), .wrap = Wrap::Duster, .wrapColor = Color::Hex(0x6F2DBD),
           .trim = Color::Hex(0x3F1A70), .neckwear = Neckwear::Mask, .neckwearColor = kSoot,
           .trousers = Color::Hex(0x2B2A36), .boots = kBlackBoots, .gloves = kSoot, .hat = Hat::Outlaw},
    // Bandolero
    Outfit{.skin = kOlive, .hairColor = kBlackHair, .whiskers = Whiskers::Horseshoe,
           .shirt = Color::Hex(0xFAF6EC), .neckwear = Neckwear::Kerchief,
           .neckwearColor = Color::Hex(0xE02424), .bandoliers = 2,
           .trousers = Color::Hex(0x1F3A4A), .boots = kBlackBoots, .hat = Hat::Mariachi},
    // Convict
    Outfit{.skin = kFair, .hair = Hair::Bald, .hairColor = Color::Hex(0x5A4636),
           .whiskers = Whiskers::Stubble, .eyePatch = true,
           .shirt = Color::Hex(0xF7F5F0), .stripes = kSoot,
           .trousers = Color::Hex(0x3A3F4E), .boots = kBlackBoots, .hat = Hat::Bowler},
    // Deserter
    Outfit{.skin = kFair, .hairColor = Color::Hex(0xB5501E), .whiskers = Whiskers::Beard,
           .shirt = Color::Hex(0xD9D4C4), .wrap = Wrap::Jacket, .wrapColor = Color::Hex(0x1E3A96),
           .trim = Color::Hex(0xF5C52E), .bandoliers = 1,
           .trousers = Color::Hex(0x5A8FD0), .boots = kBlackBoots, .gloves = Color::Hex(0xF1E4C6),
           .hat = Hat::Kepi},
    // Outlaw
    Outfit{.frame = Frame::Woman, .skin = kTanned, .hair = Hair::Long, .hairColor = kBlackHair,
           .shirt = Color::Hex(0xE82A86), .sleeves = Sleeves::Rolled, .wrap = Wrap::Vest,
           .wrapColor = kSoot, .trim = Color::Hex(0x45434F), .neckwear = Neckwear::Mask,
           .neckwearColor = kSoot,
           .trousers = Color::Hex(0x2B2A36), .boots = Color::Hex(0x9C1B52), .gloves = kSoot,
           .hat = Hat::Outlaw},
    // Undertaker
    Outfit{.skin = Color::Hex(0xDCD2BE), .hair = Hair::Long, .hairColor = Color::Hex(0x9A9AA2),
           .whiskers = Whiskers::Goatee,
           .shirt = Color::Hex(0xFAF6EC), .wrap = Wrap::Duster, .wrapColor = kSoot,
           .trim = Color::Hex(0xB81E2E), .neckwear = Neckwear::Tie, .neckwearColor = Color::Hex(0xB81E2E),
           .trousers = Color::Hex(0x3A3F4E), .boots = kBlackBoots, .gloves = Color::Hex(0xFAF6EC),
           .hat = Hat::TopHat},
    // Rustler
    Outfit{.skin = kDark, .hairColor = kBlackHair,
           .shirt = kSoot, .wrap = Wrap::Poncho, .wrapColor = Color::Hex(0x00A6B8),
           .trim = Color::Hex(0xF7F5F0), .neckwear = Neckwear::Mask, .neckwearColor = Color::Hex(0xE02424),
           .trousers = Color::Hex(0x2B2A36), .boots = kBlackBoots, .hat = Hat::Preacher},
    // BigBruiser
    Outfit{.frame = Frame::Heavy, .skin = kTanned, .hair = Hair::Bald, .hairColor = kBlackHair,
           .whiskers = Whiskers::Beard, .eyePatch = true,
           .shirt = Color::Hex(0xD41F1F), .sleeves = Sleeves::Bare, .bandoliers = 2,
           .trousers = Color::Hex(0x22283C), .chaps = Color::Hex(0x3B2A22), .boots = kBlackBoots,
           .gloves = kSoot, .hat = Hat::Longhorn},
    // IronBaron
    Outfit{.frame = Frame::Heavy, .skin = kFair, .hairColor = kWhiteHair, .whiskers = Whiskers::Moustache,
           .shirt = Color::Hex(0x4B2390), .wrap = Wrap::Armour, .wrapColor = Color::Hex(0x8B96A6),
           .trim = palette::kGold, .neckwear = Neckwear::Kerchief, .neckwearColor = Color::Hex(0xB81E2E),
           .trousers = kSoot, .boots = Color::Hex(0x5B6472), .gloves = Color::Hex(0x5B6472),
           .hat = Hat::TopHat},
    // BoneReaper
    Outfit{.skin = Color::Hex(0xF2EEE0), .face = Face::Skull, .hair = Hair::Long, .hairColor = kBlackHair,
           .shirt = kSoot, .stripes = Color::Hex(0xF2EEE0), .wrap = Wrap::Duster,
           .wrapColor = Color::Hex(0x17161E), .trim = Color::Hex(0x35D6A0), .neckwear = Neckwear::Kerchief,
           .neckwearColor = Color::Hex(0xB81E2E),
           .trousers = kSoot, .boots = kBlackBoots, .gloves = Color::Hex(0xF2EEE0), .hat = Hat::Reaper},
};
// clang-format on

}  // namespace

// The number of the look is its row: Sheriff is 2 and takes the third entry, RedBandit is 7 and
// follows the seven heroes, BoneReaper is 18 and takes the last. The table's length is counted
// from its entries, not from the enum, so a look appended without an outfit still compiles, and
// `at` then throws `std::out_of_range` when it is asked for. A look inserted in the middle needs
// its entry at the same place, or every later look is dressed as its neighbour. The caller gets a
// copy and may alter it freely.
Outfit OutfitOf(Look look) { return kOutfits.at(static_cast<std::size_t>(look)); }
