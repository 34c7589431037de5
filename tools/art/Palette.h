/*
 * Holds named compile-time colours for the drawing code to pick from, so one edit here changes
 * each use of that name. The two character sources import the whole namespace, so a new name that
 * matches one of their own constants, such as kBomb, makes unqualified uses in their member
 * functions ambiguous.
 */
#pragma once

#include "Color.h"

// Shared colours of the house style. Each kind's own colours live with the kind.
namespace vex::art::palette {

inline constexpr Color kGold = Color::Hex(0xf7c531);
inline constexpr Color kGoldShade = Color::Hex(0xd98e1c);
inline constexpr Color kGem = Color::Hex(0x3fa2f0);
inline constexpr Color kGemDark = Color::Hex(0x1f5fc2);
inline constexpr Color kGemLight = Color::Hex(0x9fe0ff);
inline constexpr Color kEnergy = Color::Hex(0xffd93b);
inline constexpr Color kCream = Color::Hex(0xf4e6c6);
inline constexpr Color kWood = Color::Hex(0x9a6237);
inline constexpr Color kWoodDark = Color::Hex(0x6e4224);
inline constexpr Color kSteel = Color::Hex(0x9aa6b2);
inline constexpr Color kSteelDark = Color::Hex(0x5d6773);
inline constexpr Color kRed = Color::Hex(0xe2483a);
inline constexpr Color kWhite = Color::Hex(0xffffff);
inline constexpr Color kSlate = Color::Hex(0x3b4150);

inline constexpr Color kButtonGreen = Color::Hex(0x5cc43c);
inline constexpr Color kButtonBlue = Color::Hex(0x3d9be9);
inline constexpr Color kButtonRed = Color::Hex(0xe4553f);
inline constexpr Color kButtonYellow = Color::Hex(0xf5bd2c);
// Button puts this in place of the caller's face colour for the disabled look, so the lip, the
// face gradient and the gloss-free top all derive from it.
inline constexpr Color kDisabled = Color::Hex(0x9a9a94);

// Defenders.
inline constexpr Color kOlive = Color::Hex(0x74843f);
inline constexpr Color kOliveDark = Color::Hex(0x56632d);
inline constexpr Color kKhaki = Color::Hex(0xc9b27a);
inline constexpr Color kSteelBlue = Color::Hex(0x557696);
// Panel paints its corner rivets with this, whatever frame colour it is given.
inline constexpr Color kBrass = Color::Hex(0xd1a53c);
inline constexpr Color kSkin = Color::Hex(0xeebc90);
inline constexpr Color kBoot = Color::Hex(0x4d3626);
inline constexpr Color kGunMetal = Color::Hex(0x4a5058);

// Zombies.
inline constexpr Color kZombieSkin = Color::Hex(0x93b86b);
inline constexpr Color kZombieShirt = Color::Hex(0x725f82);
inline constexpr Color kZombiePants = Color::Hex(0x5b6470);
inline constexpr Color kZombieEye = Color::Hex(0xfff14a);

}  // namespace vex::art::palette
