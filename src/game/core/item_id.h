/*
 * Gives each kind of item a fixed text, equal to the constant's own name, and lists the kinds in
 * kKinds for code that walks them. The constants are inline, so all files that include them share
 * the same arrays. They are plain char arrays: comparing two of them with == compares addresses,
 * so turn one side into a std::string or string_view first. Changing a text cuts off the quest
 * data that names the kind by the old one.
 */
#pragma once

#include <array>

/// The kinds of item. Quest signals and quest steps name them by the same texts.
namespace ItemID {

// A real text and not an empty one, so a check for emptiness does not catch it. It is left out of
// kKinds, so a loop over the kinds never meets it.
inline constexpr char None[] = "None";
inline constexpr char Key[] = "Key";
inline constexpr char Food[] = "Food";
inline constexpr char ButtonFood[] = "ButtonFood";
inline constexpr char Hat[] = "Hat";
inline constexpr char Glasses[] = "Glasses";
inline constexpr char Headphones[] = "Headphones";
inline constexpr char Cigarette[] = "Cigarette";
inline constexpr char Bottle[] = "Bottle";
inline constexpr char Poop[] = "Poop";
inline constexpr char Sink[] = "Sink";
inline constexpr char Camera[] = "Camera";
inline constexpr char Fries[] = "Fries";
inline constexpr char Bug[] = "Bug";
inline constexpr char Rock[] = "Rock";
inline constexpr char Fly[] = "Fly";
inline constexpr char Cream[] = "Cream";
// Also the beginning of "Lighter", as "Egg" is of "EggTray", "Bat" of "Baton" and "Bee" of "Beer".
// Compare whole texts, since a prefix match would take one kind for another.
inline constexpr char Light[] = "Light";
inline constexpr char Stick[] = "Stick";
// A kind of its own, not a group: "FireGun", "NailGun", "BalloonGun" and "BubbleGun" are separate
// entries, and code that means them all has to name each one.
inline constexpr char Gun[] = "Gun";
inline constexpr char Tool[] = "Tool";
inline constexpr char ButtonWater[] = "ButtonWater";
inline constexpr char Watermelon[] = "Watermelon";
inline constexpr char Mask[] = "Mask";
inline constexpr char IceCream[] = "IceCream";
inline constexpr char EggTray[] = "EggTray";
inline constexpr char Egg[] = "Egg";
inline constexpr char Baton[] = "Baton";
inline constexpr char Beer[] = "Beer";
inline constexpr char Handcuffs[] = "Handcuffs";
inline constexpr char Axe[] = "Axe";
inline constexpr char Helmet[] = "Helmet";
inline constexpr char Bat[] = "Bat";
inline constexpr char Fist[] = "Fist";
inline constexpr char Pigeon[] = "Pigeon";
inline constexpr char Lighter[] = "Lighter";
inline constexpr char Saw[] = "Saw";
inline constexpr char Knife[] = "Knife";
inline constexpr char Harpoon[] = "Harpoon";
inline constexpr char Butterfly[] = "Butterfly";
inline constexpr char Bee[] = "Bee";
inline constexpr char FireGun[] = "FireGun";
inline constexpr char HorseMask[] = "HorseMask";
inline constexpr char Cactus[] = "Cactus";
inline constexpr char Souvenir[] = "Souvenir";
inline constexpr char Cat[] = "Cat";
inline constexpr char FireExtinguisher[] = "FireExtinguisher";
inline constexpr char Grenade[] = "Grenade";
inline constexpr char Taser[] = "Taser";
inline constexpr char GiraffePoop[] = "GiraffePoop";
inline constexpr char NailGun[] = "NailGun";
inline constexpr char Katana[] = "Katana";
inline constexpr char BalloonGun[] = "BalloonGun";
inline constexpr char SodaCan[] = "SodaCan";
inline constexpr char Bowling[] = "Bowling";
// A new kind needs both a constant here and an entry in kKinds below. Nothing ties the two
// together, so a forgotten entry still compiles and the kind is merely missing from loops over the
// list.
inline constexpr char BubbleGun[] = "BubbleGun";

/// Every kind; `None` stands for no kind.
inline constexpr std::array kKinds = {Key,         Food,
                                      ButtonFood,  Hat,
                                      Glasses,     Headphones,
                                      Cigarette,   Bottle,
                                      Poop,        Sink,
                                      Camera,      Fries,
                                      Bug,         Rock,
                                      Fly,         Cream,
                                      Light,       Stick,
                                      Gun,         Tool,
                                      ButtonWater, Watermelon,
                                      Mask,        IceCream,
                                      EggTray,     Egg,
                                      Baton,       Beer,
                                      Handcuffs,   Axe,
                                      Helmet,      Bat,
                                      Fist,        Pigeon,
                                      Lighter,     Saw,
                                      Knife,       Harpoon,
                                      Butterfly,   Bee,
                                      FireGun,     HorseMask,
                                      Cactus,      Souvenir,
                                      Cat,         FireExtinguisher,
                                      Grenade,     Taser,
                                      GiraffePoop, NailGun,
                                      Katana,      BalloonGun,
                                      SodaCan,     Bowling,
                                      BubbleGun};

}  // namespace ItemID
