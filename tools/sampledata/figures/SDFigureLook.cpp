/*
 * Builds one table of figure looks, a key beside each, and answers lookups from it. Entries()
 * starts a row from Look() or from a copy of the guard, sets what differs and copies the result
 * into the table. TheEntries() does this once, on first use, and keeps the table until the program
 * ends, so the references handed out by SDLookOf and SDBlipLook stay valid. The order of the rows
 * matters: SDBlipLook takes the last one, and SDAllLooks hands out the looks by position.
 */
#include "sampledata/figures/SDFigureLook.h"

#include "sampledata/art/SDPalette.h"

#include <stdexcept>

namespace {

using SDPalette::kForest;
using SDPalette::kForestDark;
using SDPalette::kForestLight;
using SDPalette::kSkin;
using SDPalette::kWood;
using SDPalette::kWoodDark;
using SDPalette::kWoodLight;

constexpr SDColour kCastleRed = SDColour::FromBytes(176, 36, 30);
constexpr SDColour kCastleRedDark = SDColour::FromBytes(110, 22, 20);
constexpr SDColour kMail = SDColour::FromBytes(150, 154, 160);
constexpr SDColour kSteel = SDColour::FromBytes(196, 200, 208);
constexpr SDColour kSteelDark = SDColour::FromBytes(104, 108, 116);
constexpr SDColour kGold = SDColour::FromBytes(230, 186, 60);
constexpr SDColour kLinen = SDColour::FromBytes(226, 214, 186);
constexpr SDColour kUndyed = SDColour::FromBytes(170, 150, 118);
constexpr SDColour kHomespun = SDColour::FromBytes(128, 104, 80);
constexpr SDColour kWoad = SDColour::FromBytes(86, 104, 140);
constexpr SDColour kGreyCloth = SDColour::FromBytes(120, 118, 112);
constexpr SDColour kRoyal = SDColour::FromBytes(40, 50, 130);
constexpr SDColour kMadder = SDColour::FromBytes(150, 60, 70);
constexpr SDColour kStraw = SDColour::FromBytes(214, 186, 96);
constexpr SDColour kBlack = SDColour::FromBytes(34, 28, 24);
constexpr SDColour kBlond = SDColour::FromBytes(208, 170, 90);
constexpr SDColour kAuburn = SDColour::FromBytes(140, 64, 30);
constexpr SDColour kWhiteHair = SDColour::FromBytes(220, 220, 214);
constexpr SDColour kTanned = SDColour::FromBytes(190, 140, 100);
constexpr SDColour kBlipGrey = SDColour::FromBytes(150, 150, 150);
constexpr SDColour kBlipDark = SDColour::FromBytes(104, 104, 104);

// The painter enlarges the head of a figure whose scale is below 0.8, so 0.72 gets a child's
// proportions while 0.9 is only a smaller adult.
constexpr float kChildScale = 0.72f;
constexpr float kSmallScale = 0.9f;
constexpr float kBigScale = 1.1f;
// Girth widens the trunk in full but thighs and upper arms by its square root: 1.35 makes the
// trunk 35 percent wider and those limbs about 16 percent.
constexpr float kStout = 1.35f;
constexpr float kBroad = 1.2f;
// In degrees, added to the lean of the pose: one that bends forward by 20 comes out at 34 for the
// elder. The beggar takes half of it, 7.
constexpr float kOldStoop = 14.0f;

constexpr uint8_t Groups(std::initializer_list<SDPoseGroup> groups)
{
    // Common is set before the list is read, so a row cannot lose the common poses by leaving them
    // out, and an empty list gives the same bits as the default in SDFigureLook.
    uint8_t bits = static_cast<uint8_t>(SDPoseGroup::Common);
    for (const SDPoseGroup group : groups)
        bits = static_cast<uint8_t>(bits | static_cast<uint8_t>(group));
    return bits;
}

using G = SDPoseGroup;

// The key is a bare pointer, so it has to be a string literal or something else that lives as long
// as the table. The look is held by value.
struct Entry
{
    const char* mpKey;
    SDFigureLook mLook;
};

// Fields not set here keep the defaults of SDFigureLook: empty hands, a bare head, scale and girth
// 1, and the common poses alone.
SDFigureLook Look(const char* name, SDFamily family, SDColour tunic, SDColour trim, SDColour legs)
{
    SDFigureLook look;
    look.mstrName = name;
    look.mFamily = family;
    look.mSkin = kSkin;
    look.mHair = kWoodDark;
    look.mTunic = tunic;
    look.mTrim = trim;
    look.mLegs = legs;
    look.mBoots = kWoodDark;
    // The trim stands in for hat and cape until a row sets its own. The hero in the woods wears a
    // cape but names no colour for it, so it comes out in his trim, kForestDark.
    look.mHat = trim;
    look.mCape = trim;
    return look;
}

// A row put in the middle moves every later look up by one in SDAllLooks, and with it the number
// that callers know it by.
std::vector<Entry> Entries()
{
    std::vector<Entry> entries;
    // push_back copies the look, so a local may be changed after it is added without touching its
    // row; the guard below relies on this.
    const auto add = [&](const char* key, const SDFigureLook& look) { entries.push_back({key, look}); };

    // The gang: greens and browns, hoods and bows.
    SDFigureLook hero = Look("hero in the woods", SDFamily::Gang, kForest, kForestDark, kWood);
    hero.mHeadwear = SDHeadwear::Hood;
    hero.mHat = kForestLight;
    hero.mWeapon = SDWeapon::Sword;
    hero.mbBowOnBack = true;
    hero.mbCape = true;
    // Four rows have every pose group: this one, the guard, the villager and the blip. The others
    // name what they need, and Draws() answers false for the rest.
    hero.mubPoseGroups = kSDAllPoseGroups;
    add("TarlenKestrow", hero);

    SDFigureLook townHero = Look("hero in town", SDFamily::Gang, kWoodLight, kForestDark, kForestDark);
    townHero.mHeadwear = SDHeadwear::FeatherCap;
    townHero.mHat = kForest;
    townHero.mWeapon = SDWeapon::Sword;
    townHero.mbBowOnBack = true;
    townHero.mubPoseGroups = Groups({G::Sneaking, G::Fighting, G::Shooting, G::Climbing, G::Throwing});
    add("TarlenTown", townHero);

    SDFigureLook bramlet = Look("Bramlet", SDFamily::Gang, kWood, kForestDark, kForestDark);
    bramlet.mfScale = kBigScale;
    bramlet.mfGirth = kBroad;
    bramlet.mHair = kBlack;
    bramlet.mWeapon = SDWeapon::Sword;
    bramlet.mubPoseGroups = Groups({G::Sneaking, G::Fighting, G::Carrying});
    add("Bramlet", bramlet);

    SDFigureLook dunmolt = Look("Dunmolt", SDFamily::Gang, kHomespun, kWoodDark, kHomespun);
    dunmolt.mfGirth = kStout;
    // The tonsure is hair with a disc of skin laid on the crown, so mHair still shows as the ring
    // around it.
    dunmolt.mHeadwear = SDHeadwear::Tonsure;
    dunmolt.mbLongDress = true;
    dunmolt.mWeapon = SDWeapon::Sword;
    dunmolt.mubPoseGroups = Groups({G::Sneaking, G::Fighting, G::Carrying, G::Throwing});
    add("Dunmolt", dunmolt);

    SDFigureLook quellin = Look("Quellin", SDFamily::Gang, kMadder, kGold, kForest);
    // The painter colours the feather of this cap with the trim, so Quellin's is gold.
    quellin.mHeadwear = SDHeadwear::FeatherCap;
    quellin.mHat = kForestDark;
    quellin.mHair = kBlond;
    quellin.mWeapon = SDWeapon::Sword;
    quellin.mubPoseGroups = Groups({G::Sneaking, G::Fighting, G::Climbing, G::Throwing});
    add("Quellin", quellin);

    SDFigureLook penwick = Look("Penwick", SDFamily::Gang, kForestLight, kWood, kWoodDark);
    penwick.mfScale = kSmallScale;
    penwick.mHair = kAuburn;
    penwick.mHeadwear = SDHeadwear::Hood;
    penwick.mHat = kWood;
    penwick.mWeapon = SDWeapon::Sword;
    penwick.mubPoseGroups =
        Groups({G::Sneaking, G::Fighting, G::Shielding, G::Climbing, G::Carrying, G::Throwing});
    add("Penwick", penwick);

    SDFigureLook ysmere = Look("Ysmere", SDFamily::Gang, kForestDark, kForestLight, kForestDark);
    ysmere.mbLongDress = true;
    ysmere.mbLongHair = true;
    ysmere.mHair = kAuburn;
    ysmere.mWeapon = SDWeapon::Sword;
    ysmere.mbBowOnBack = true;
    ysmere.mubPoseGroups = Groups({G::Sneaking, G::Fighting, G::Shooting});
    add("Ysmere", ysmere);

    // The peasants who join the gang: undyed cloth, a staff, each with his own hat or hair.
    SDFigureLook fellhandA = Look("peasant A", SDFamily::Gang, kUndyed, kForest, kHomespun);
    fellhandA.mHeadwear = SDHeadwear::StrawHat;
    fellhandA.mHat = kStraw;
    fellhandA.mWeapon = SDWeapon::Staff;
    fellhandA.mfGirth = kBroad;
    fellhandA.mubPoseGroups = Groups({G::Sneaking, G::Fighting, G::Shielding, G::Carrying});
    add("FellhandA", fellhandA);

    SDFigureLook fellhandB = Look("peasant B", SDFamily::Gang, kForestLight, kUndyed, kHomespun);
    fellhandB.mHeadwear = SDHeadwear::Hood;
    fellhandB.mHat = kUndyed;
    fellhandB.mWeapon = SDWeapon::Staff;
    fellhandB.mbBowOnBack = true;
    fellhandB.mubPoseGroups = Groups({G::Sneaking, G::Fighting, G::Shooting});
    add("FellhandB", fellhandB);

    SDFigureLook fellhandC = Look("peasant C", SDFamily::Gang, kWoad, kUndyed, kHomespun);
    fellhandC.mHair = kBlond;
    fellhandC.mWeapon = SDWeapon::Staff;
    fellhandC.mubPoseGroups = Groups({G::Sneaking, G::Fighting, G::Carrying});
    add("FellhandC", fellhandC);

    // The castle's men: red over mail, steel on the head.
    SDFigureLook guard = Look("guard", SDFamily::Soldier, kCastleRed, kCastleRedDark, kMail);
    guard.mHeadwear = SDHeadwear::Helmet;
    guard.mHat = kSteel;
    guard.mBoots = kBlack;
    guard.mWeapon = SDWeapon::Sword;
    guard.mubPoseGroups = kSDAllPoseGroups;
    add("Guard", guard);
    // The guard's own row is already stored with all groups; from here on the variable serves as a
    // pattern. Officer and rider copy it and keep fighting as their one group beyond the common
    // poses, while archer and shield bearer set their own. Moved above the add, this line would
    // take the other poses from the guard himself.
    guard.mubPoseGroups = Groups({G::Fighting});

    SDFigureLook officer = guard;
    officer.mstrName = "officer";
    officer.mTrim = kGold;
    officer.mHeadwear = SDHeadwear::PlumedHelmet;
    officer.mbCape = true;
    officer.mCape = kCastleRedDark;
    add("Officer", officer);

    SDFigureLook archer = guard;
    archer.mstrName = "archer";
    archer.mLegs = kHomespun;
    archer.mHeadwear = SDHeadwear::Coif;
    archer.mHat = kMail;
    // Outside the gang a bow on the back also brings a quiver.
    archer.mbBowOnBack = true;
    archer.mubPoseGroups = Groups({G::Fighting, G::Shooting});
    add("Archer", archer);

    SDFigureLook shieldBearer = guard;
    shieldBearer.mstrName = "shield bearer";
    shieldBearer.mbShield = true;
    shieldBearer.mfGirth = kBroad;
    shieldBearer.mubPoseGroups = Groups({G::Fighting, G::Shielding});
    add("ShieldBearer", shieldBearer);

    SDFigureLook knight = Look("knight", SDFamily::Soldier, kCastleRed, kGold, kSteel);
    knight.mHeadwear = SDHeadwear::GreatHelm;
    knight.mHat = kSteel;
    knight.mBoots = kSteelDark;
    knight.mWeapon = SDWeapon::LongSword;
    knight.mfScale = kBigScale;
    knight.mfGirth = kBroad;
    knight.mubPoseGroups = Groups({G::Fighting});
    add("Knight", knight);

    SDFigureLook rider = guard;
    rider.mstrName = "rider";
    rider.mTrim = kGold;
    rider.mWeapon = SDWeapon::Lance;
    // In poses with mbNoMount or a tilt the horse is left out, and the rider is built on foot with
    // the legs and boots copied from the guard.
    rider.mbMounted = true;
    add("Rider", rider);

    SDFigureLook lord = Look("lord", SDFamily::Soldier, kRoyal, kGold, kRoyal);
    lord.mHeadwear = SDHeadwear::LordHat;
    lord.mHat = kCastleRed;
    lord.mHair = kWhiteHair;
    lord.mWeapon = SDWeapon::LongSword;
    lord.mbCape = true;
    lord.mCape = kCastleRed;
    lord.mubPoseGroups = Groups({G::Fighting});
    add("Lord", lord);

    SDFigureLook ally = Look("forester", SDFamily::Soldier, kForestLight, kWoodDark, kWood);
    ally.mHeadwear = SDHeadwear::FeatherCap;
    ally.mHat = kWoodDark;
    ally.mWeapon = SDWeapon::Staff;
    ally.mubPoseGroups = Groups({G::Fighting});
    add("Ally", ally);

    // Townsfolk: plain cloth, nothing in the hands.
    SDFigureLook villager = Look("villager", SDFamily::Civilian, kHomespun, kUndyed, kWoad);
    villager.mHeadwear = SDHeadwear::StrawHat;
    villager.mHat = kUndyed;
    villager.mubPoseGroups = kSDAllPoseGroups;
    add("Villager", villager);

    // Goodwife, elder, child, beggar and reeve set no pose groups, so they have the common poses
    // alone.
    SDFigureLook goodwife = Look("goodwife", SDFamily::Civilian, kWoad, kLinen, kWoad);
    goodwife.mHeadwear = SDHeadwear::Coif;
    goodwife.mHat = kLinen;
    goodwife.mbLongDress = true;
    add("Goodwife", goodwife);

    SDFigureLook elder = Look("elder", SDFamily::Civilian, kGreyCloth, kHomespun, kGreyCloth);
    elder.mHair = kWhiteHair;
    elder.mbLongDress = true;
    elder.mfStoop = kOldStoop;
    elder.mWeapon = SDWeapon::Staff;
    add("Elder", elder);

    SDFigureLook child = Look("child", SDFamily::Civilian, kStraw, kHomespun, kHomespun);
    child.mfScale = kChildScale;
    child.mHair = kBlond;
    add("Child", child);

    SDFigureLook beggar = Look("beggar", SDFamily::Civilian, kGreyCloth, kHomespun, kHomespun);
    beggar.mHeadwear = SDHeadwear::Hood;
    beggar.mHat = kHomespun;
    beggar.mSkin = kTanned;
    beggar.mfStoop = kOldStoop / 2;
    add("Beggar", beggar);

    SDFigureLook reeve = Look("reeve", SDFamily::Civilian, kRoyal, kGold, kBlack);
    reeve.mHeadwear = SDHeadwear::LordHat;
    reeve.mHat = kBlack;
    reeve.mbLongDress = true;
    reeve.mfGirth = kBroad;
    add("Reeve", reeve);

    SDFigureLook ruffian = Look("ruffian", SDFamily::Civilian, kCastleRedDark, kBlack, kBlack);
    ruffian.mHair = kBlack;
    ruffian.mSkin = kTanned;
    ruffian.mfGirth = kBroad;
    ruffian.mubPoseGroups = Groups({G::Fighting});
    add("Ruffian", ruffian);

    SDFigureLook blip = Look("blip", SDFamily::Blip, kBlipGrey, kBlipDark, kBlipDark);
    // Look() would leave kSkin on the face and kWoodDark on hair and boots, so these are turned
    // grey as well.
    blip.mSkin = kBlipGrey;
    blip.mHair = kBlipDark;
    blip.mBoots = kBlipDark;
    blip.mubPoseGroups = kSDAllPoseGroups;
    // The blip must stay the last row, because SDBlipLook finds it by position.
    add("", blip);
    return entries;
}

const std::vector<Entry>& TheEntries()
{
    static const std::vector<Entry> entries = Entries();
    return entries;
}

}   // namespace

const SDFigureLook& SDLookOf(std::string_view key)
{
    // A linear search that compares the text exactly, upper and lower case included. The blip is
    // passed over by its family, so no key can return it. If a key were used twice, the earlier
    // row would win.
    for (const Entry& entry : TheEntries())
        if (entry.mLook.mFamily != SDFamily::Blip && key == entry.mpKey)
            return entry.mLook;
    throw std::invalid_argument("no figure is drawn for the profile " + std::string(key));
}

const SDFigureLook& SDBlipLook()
{
    return TheEntries().back().mLook;
}

const std::vector<SDFigureLook>& SDAllLooks()
{
    // These are copies: the same person has another address here than the one SDLookOf returns, so
    // pointers from the two do not match.
    static const std::vector<SDFigureLook> looks = [] {
        std::vector<SDFigureLook> all;
        for (const Entry& entry : TheEntries())
            all.push_back(entry.mLook);
        return all;
    }();
    return looks;
}
