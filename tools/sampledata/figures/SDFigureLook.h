// How one kind of person looks on the map: the colours of skin, hair and clothes, what is worn on the
// head, what is carried, and the build. The gang wears the greens and browns of the forest, the
// soldiers the castle's red with steel, officers gold and a plume, civilians plain undyed cloth; the
// blip is a grey shape without a face.
#pragma once

#include "sampledata/art/SDColour.h"
#include "sampledata/figures/SDPose.h"

#include <string>
#include <string_view>
#include <vector>

enum class SDFamily
{
    Gang,
    Soldier,
    Civilian,
    Blip,
};

enum class SDHeadwear
{
    None,
    Hood,
    FeatherCap,
    Coif,
    Helmet,
    PlumedHelmet,
    GreatHelm,
    StrawHat,
    LordHat,
    Tonsure,
};

enum class SDWeapon
{
    None,
    Sword,
    LongSword,
    Staff,
    Lance,
};

struct SDFigureLook
{
    std::string mstrName;
    SDFamily mFamily = SDFamily::Civilian;
    SDColour mSkin;
    SDColour mHair;
    SDColour mTunic;
    SDColour mTrim;
    SDColour mLegs;
    SDColour mBoots;
    SDColour mHat;
    SDColour mCape;
    SDHeadwear mHeadwear = SDHeadwear::None;
    SDWeapon mWeapon = SDWeapon::None;
    bool mbBowOnBack = false;
    bool mbShield = false;      // carried on the arm at all times
    bool mbLongDress = false;   // a skirt to the ankles over the legs
    bool mbLongHair = false;
    bool mbCape = false;
    bool mbMounted = false;                                              // rides a horse
    float mfScale = 1.0f;                                                // of the whole figure
    float mfGirth = 1.0f;                                                // of the body's width alone
    float mfStoop = 0.0f;                                                // the old lean forward, in degrees
    uint8_t mubPoseGroups = static_cast<uint8_t>(SDPoseGroup::Common);   // the poses drawn in this look

    bool Draws(SDPoseKind kind) const { return (mubPoseGroups & static_cast<uint8_t>(SDGroupOf(kind))) != 0; }
};

// The look of a profile of the tables, by its key. An unknown key throws std::invalid_argument, so that
// a new row of the tables is never drawn with a guess.
const SDFigureLook& SDLookOf(std::string_view key);
// The grey figure that stands for a person not yet seen.
const SDFigureLook& SDBlipLook();
// Every look, the blip's last; a look's position here is its number.
const std::vector<SDFigureLook>& SDAllLooks();
