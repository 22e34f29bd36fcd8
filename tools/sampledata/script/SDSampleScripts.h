// The compiled scripts of the sample missions. The hideout registers its workshops when the campaign
// asks and shows its report; the rescue opens with the camera on the stocks, a word from the captives and
// a popup, teaches the player with popups as the gang goes, frees the captives in the zone by the stocks
// and is won when everybody stands in the street again.
#pragma once

#include "sampledata/script/SDScriptAssembler.h"

#include <cstdint>
#include <vector>

namespace SDSampleScripts {

// The places the hideout's script names: the production zones, each with its points, as location ids.
struct HideoutPlaces
{
    std::vector<int32_t> mZones;
    std::vector<std::vector<int32_t>> mPoints;   // per zone
    int32_t mTrainer = 0;                        // the actor id of the combat trainer
};
SDScriptAssembler Hideout(const HideoutPlaces& places);

struct RescuePlaces
{
    int32_t mStocksPoint = 0;   // where the camera looks first
    int32_t mStartPoint = 0;    // and where it comes back to
    int32_t mYardZone = 0;
    int32_t mFreeZone = 0;
    int32_t mExitZone = 0;
    std::vector<int32_t> mCaptives;   // actor ids
    int32_t mCarriedScroll = 0;       // the scroll that the carrier has on him from the start
    int32_t mScrollCarrier = 0;
};
// The class of the mission's scrolls, which anyone of the gang takes.
inline constexpr const char* kScrollClass = "Scroll";
// The zone classes that the mission file names.
inline constexpr const char* kYardZoneClass = "YardZone";
inline constexpr const char* kFreeZoneClass = "FreeZone";
SDScriptAssembler Rescue(const RescuePlaces& places);

// The ambush: the tithe cart stops at the ford, where its waypoint shows a popup; the barrel that holds up
// the pit's cover, knocked away by an arrow or a blade, drops the cover and every soldier on it, with a
// crash the escort hears, and they come to look for their fallen; the blazon is won by the first of the
// gang who comes to it, and a popup says so. The ambush is won when no able enemy is left in the zone that
// covers the whole map.
struct AmbushPlaces
{
    int32_t mWholeMap = 0;   // location ids
    int32_t mPitZone = 0;
    int32_t mPitPoint = 0;   // where the cover crashes down, heard by the escort
    int32_t mPitPatch = 0;   // a patch id
    int32_t mBlazon = 0;     // an actor id
};
inline constexpr const char* kCartStopClass = "CartStop";
inline constexpr const char* kBarrelClass = "PitBarrel";
inline constexpr const char* kBlazonZoneClass = "BlazonZone";
// The global that tells the cart has stopped, and the popup that says so.
inline constexpr int32_t kCartStoppedGlobal = 0;
inline constexpr int32_t kCartStoppedPopup = 0;
// The popup that tells the gang it has won the blazon.
inline constexpr int32_t kBlazonWonPopup = 1;
// The barrel's animation as it is hit: it rocks, and its last frame is held.
inline constexpr int32_t kBarrelKnockedOver = 1;
// The harm of a fall into the pit.
inline constexpr int32_t kPitFall = 100;
// The script posture of one knocked out, whom his comrades come to see.
inline constexpr int32_t kKnockedOut = 17;
SDScriptAssembler Ambush(const AmbushPlaces& places);
// The storming of Greymarch is won with every blazon: each is won by a player character who walks into
// its zone. The yard's targets answer what sets them off: the lever opens the wooden gate, the bell rings
// and the straw man creaks for the garrison to hear, the chest and the barrel give money once, alms at the
// bowl unlock the middle gate for the gang, and the wounded forester moans for a listener and goes home
// when healed.
struct AssaultPlaces
{
    std::vector<int32_t> mBlazons;   // actor ids, one a zone
    int32_t mGatePatch = 0;          // the wooden gate
    int32_t mLockedGate = 0;         // the middle gate of the town wall
    int32_t mBellPoint = 0;          // where the bell and the straw man are heard from
    int32_t mStrawManPoint = 0;
};
// The target classes that the mission file names, and the classes of the blazon zones, "BlazonZone"
// followed by the blazon's number from 0.
namespace AssaultClasses {
inline constexpr const char* kGateLever = "GateLever";
inline constexpr const char* kBell = "AlarmBell";
inline constexpr const char* kStrawMan = "StrawMan";
inline constexpr const char* kChest = "Chest";
inline constexpr const char* kBarrel = "Barrel";
inline constexpr const char* kAlmsBowl = "AlmsBowl";
inline constexpr const char* kWounded = "WoundedForester";
inline constexpr const char* kBlazonZone = "BlazonZone";
}   // namespace AssaultClasses
// What the storming's script keeps in its globals: whether the gate is open, how often the bell rang and
// the straw man was struck, whether the chest, the barrel, the bowl and the forester have had their turn.
namespace AssaultGlobals {
inline constexpr int32_t kGateOpened = 0;
inline constexpr int32_t kBellRung = 1;
inline constexpr int32_t kStrawManStruck = 2;
inline constexpr int32_t kChestEmptied = 3;
inline constexpr int32_t kBarrelSearched = 4;
inline constexpr int32_t kAlmsGiven = 5;
inline constexpr int32_t kForesterHeard = 6;
inline constexpr int32_t kForesterHealed = 7;
inline constexpr int32_t kCount = 8;
}   // namespace AssaultGlobals
// The money the chest and the barrel hold.
inline constexpr int32_t kChestMoney = 100;
inline constexpr int32_t kBarrelMoney = 50;
SDScriptAssembler Assault(const AssaultPlaces& places);
// The epilogue plays the gang's last word by the fire and is won when the word is over.
SDScriptAssembler Outro();

}   // namespace SDSampleScripts
