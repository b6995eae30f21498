#pragma once

#include <array>

// Everyone who can be put on a figure's skeleton.
enum class Look {
  // The playable characters.
  Drifter,   // man: blue shirt, leather vest, red neckerchief
  Cowgirl,   // woman: red braids, cream blouse, teal vest
  Sheriff,   // man: white moustache, gold star
  Marshal,   // woman: long white duster, silver star
  Huntress,  // woman: black braid, fringed buckskin
  Gambler,   // man: plum tailcoat, goatee
  Vaquero,   // man: striped poncho
  // The rank and file.
  RedBandit,
  BlueBandit,
  PurpleBandit,
  Bandolero,
  Convict,
  Deserter,
  Outlaw,  // woman
  Undertaker,
  Rustler,
  // The bosses.
  BigBruiser,
  IronBaron,
  BoneReaper,
};

inline constexpr std::array kHeroLooks = {Look::Drifter,  Look::Cowgirl, Look::Sheriff, Look::Marshal,
                                          Look::Huntress, Look::Gambler, Look::Vaquero};
inline constexpr std::array kBanditLooks = {Look::RedBandit, Look::BlueBandit, Look::PurpleBandit,
                                            Look::Bandolero, Look::Convict,    Look::Deserter,
                                            Look::Outlaw,    Look::Undertaker, Look::Rustler};
inline constexpr std::array kBossLooks = {Look::BigBruiser, Look::IronBaron, Look::BoneReaper};
