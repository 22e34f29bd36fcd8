// The player character's construction from its campaign record, its preparation for a mission and its
// destruction.
#include "game/actors/pc/OWElementActorPC.h"

#include "game/actors/pc/OWheroesExpression.h"

#include "game/actors/combat/OWBow.h"
#include "game/actors/combat/OWSword.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWPCDescription.h"
#include "game/campaign/OWPCStatus.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWMessage.h"
#include "game/hud/OWTitbits.h"
#include "game/hud/OWWidgetPortrait.h"
#include "game/level/OWEngine.h"
#include "game/map/OWFastFindGrid.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWProfileManager.h"
#include "game/sequences/OWSequence.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/graphics/ZEDrawManager.h"

namespace {

// Each key goes with the position of the same outfit below; HeroProfile reports an error when the
// table holds another key there.
constexpr const char* kForestHeroKey = "TarlenKestrow";
constexpr const char* kTownHeroKey = "TarlenTown";
constexpr int32_t kForestHeroPosition = 0;
constexpr int32_t kTownHeroPosition = 1;

// The portrait's pictures.
constexpr int kScrollGauge = 39;
constexpr int kScrollFill = 40;
constexpr int kScroll = 41;
constexpr int kAmulet = 165;
constexpr int kGuard = 209;
constexpr int kTrumpet = 224;
constexpr int kQuickActionPicture = 14;
constexpr int kQuickActionPictureAlternate = 15;
constexpr uint16_t kPortraitPlace = 0;

// Where each portrait message sits in the table.
constexpr size_t kSelectSlotMessage = 0;   // 0 to 2
constexpr size_t kSelectNoneMessage = 3;
constexpr size_t kStartQuickActionMessage = 4;    // 4 to 6
constexpr size_t kAbortQuickActionMessage = 7;    // 7 to 9
constexpr size_t kBlinkQuickActionMessage = 10;   // 10 to 12
constexpr size_t kDropOneMessage = 13;            // 13 to 15
// A message is found at its group's base plus the slot: aborting slot 2 is 7 + 2 = 9. The last one
// here is 16 + 2 = 18, the final index of the 19 entries, so a new group also needs a larger
// kPortraitMessageCount.
constexpr size_t kDropFiveMessage = 16;           // 16 to 18

// A purse is worth throwing only while the ransom holds more than this.
constexpr int32_t kPurseRansomLimit = 49;

// The outline of a PC: a pale green.
constexpr uint8_t kOutlineRed = 165;
constexpr uint8_t kOutlineGreen = 255;
constexpr uint8_t kOutlineBlue = 82;

// In the screen's own format, 15 or 16 bits.
uint16_t ScreenColour(uint8_t red, uint8_t green, uint8_t blue)
{
    // Without a draw manager the format is unknown and the colour is 0.
    const ZEDrawManager* drawManager = ZEDrawManager::mpDrawManager;
    return drawManager != nullptr ? drawManager->CreateColor(red, green, blue) : 0;
}

// The hero's profile of the other outfit, which must sit where the character table keeps it.
const OWCharacterProfile* HeroProfile(OWProfileManager* manager, int32_t position, const char* key, int line,
                                      const char* message)
{
    // A missing manager, an empty place and a foreign key all end in the same report, which
    // carries the line number given by the caller.
    const OWCharacterProfile* profile = manager != nullptr ? manager->GetCharacter(position) : nullptr;
    if (profile == nullptr || profile->key != key)
        ZEError(true, "src/OWelementactorpc", line, "%s", message);
    return profile;
}

}   // namespace

// Builds what depends only on the description, the level and the options. Initialize must follow,
// since it turns the actions stored here into messages and creates the portrait. The description
// may be null, which leaves profile and status null as well.
OWElementActorPC::OWElementActorPC(OWPCDescription* description)
    : OWElementActorHuman(OWelementKind::PC, false, description != nullptr ? &description->mStatus : nullptr),
      mpDescription(description)
{
    mpGuard = nullptr;
    mpProfile = description != nullptr ? description->mpProfile : nullptr;
    // Points into the description, as does the pointer given to the base class, so the description
    // must outlive the character.
    mpStatus = description != nullptr ? &description->mStatus : nullptr;
    muwRecordCode = OWrecordCode::PC;

    // Without an engine the level counts as a town, and a hero in the forest outfit is changed to
    // the town one.
    const bool forest = OWEngine::mpEngine != nullptr && OWEngine::mpEngine->mbForestLevel;
    // The hero in the other outfit: the campaign keeps the outfit, and the name it gave him stays.
    const auto wear = [this, description](const OWCharacterProfile* outfit) {
        // The description is used without a check: a hero's key can only match when there is a
        // profile, and the profile came from the description.
        mpProfile = outfit;
        description->mpProfile = outfit;
    };
    const std::string key = mpProfile != nullptr ? mpProfile->key : std::string();
    // The hero is recognised by either key, and the flag is set whether or not the outfit changes.
    // The town key on a forest level takes the profile at position 0; on a town level it stays as
    // it is.
    if (key == kTownHeroKey) {
        mbIsTarlen = true;
        if (forest) {
            wear(HeroProfile(OWProfileManager::GetInstance(), kForestHeroPosition, kForestHeroKey, 132,
                             "UNGLAUBLICH ABER WAHR : Tarlen Kestrow profile is not at position 0 in "
                             "character profiles !"));
        }
    } else if (key == kForestHeroKey) {
        mbIsTarlen = true;
        if (!forest) {
            wear(HeroProfile(OWProfileManager::GetInstance(), kTownHeroPosition, kTownHeroKey, 147,
                             "UNGLAUBLICH ABER WAHR : Tarlen Town profile is not at position 1 in "
                             "character profiles !"));
        }
    } else {
        mbIsTarlen = false;
    }

    // The option is copied into this flag and into mbInvulnerable below, so a later change of the
    // option does not reach a character already built.
    mbImmortal = gGlobalOptions.bPlayersInvulnerable;
    mActionState = OWactionState::Bored;
    mauwOutlineColours.fill(ScreenColour(kOutlineRed, kOutlineGreen, kOutlineBlue));
    muwHulkLength = kOutlineFlashLength;
    mbInvulnerable = gGlobalOptions.bPlayersInvulnerable;

    // These three groups carry only a slot number and can be made now. The select and drop
    // messages carry an action and wait for Initialize.
    for (uint16_t slot = 0; slot < kQuickActionSlotCount; ++slot) {
        mpPortraitMessages[kStartQuickActionMessage + slot] =
            std::make_unique<OWMessagePC>(OWsubTypePCMessage::MSG_START_MACRO, this, slot);
        mpPortraitMessages[kAbortQuickActionMessage + slot] =
            std::make_unique<OWMessagePC>(OWsubTypePCMessage::MSG_DELETE_MACRO, this, slot);
        mpPortraitMessages[kBlinkQuickActionMessage + slot] =
            std::make_unique<OWMessagePC>(OWsubTypePCMessage::MSG_BLINK_MACRO, this, slot);
    }
    // The icon of the script zone it stands in, drawn over its head.
    if (OWEngine::mpEngine != nullptr && OWEngine::mpEngine->mpTitbits)
        OWEngine::mpEngine->mpTitbits->AddTitbit(ZEGeoPoint3D(), 0, OWtitbitKind::ZoneIcon, this, 0, this,
                                                 false);
    if (mpProfile != nullptr) {
        for (uint16_t slot = 0; slot < kActionSlotCount; ++slot) {
            // Later steps read the actions from this copy, not from the profile. Without a profile
            // the slots keep their initial values.
            mulActions[slot] = mpProfile->actions[slot];
            muwMaximalAmmo[slot] = mpProfile->ammo[slot];
        }
    }
}

// The recorded quick actions are the PC's own: they go with it.
OWElementActorPC::~OWElementActorPC()
{
    // The recorded sequences need no line here, because their unique_ptr members free them after
    // this body. The destructor is defined where the sequence, message and portrait types are
    // complete, as the header only declares them forward.
    for (std::unique_ptr<OWMessagePC>& message : mpPortraitMessages)
        message.reset();
    mpPortrait.reset();
}

// Runs once the constructor has filled the actions. The messages come first because the portrait
// is given pointers to them, and the portrait comes before the counters and disabled slots that
// are shown on it.
void OWElementActorPC::Initialize()
{
    for (uint16_t slot = 0; slot < kActionSlotCount; ++slot) {
        // The message carries the action's number, not the slot's, unlike the quick-action
        // messages of the constructor.
        const auto action = static_cast<uint32_t>(mulActions[slot]);
        mpPortraitMessages[kSelectSlotMessage + slot] =
            std::make_unique<OWMessagePC>(OWsubTypePCMessage::MSG_SELECT_ACTION, this, action);
        mpPortraitMessages[kDropOneMessage + slot] =
            std::make_unique<OWMessagePC>(OWsubTypePCMessage::MSG_DROP_ONE_AMMO, this, action);
        mpPortraitMessages[kDropFiveMessage + slot] =
            std::make_unique<OWMessagePC>(OWsubTypePCMessage::MSG_DROP_FIVE_AMMO, this, action);
    }
    mpPortraitMessages[kSelectNoneMessage] =
        std::make_unique<OWMessagePC>(OWsubTypePCMessage::MSG_SELECT_ACTION, this, 0);

    if (mpProfile != nullptr) {
        // A weapon number that names no row of its table is a damaged profile: the lookups end the game.
        const OWProfileManager* manager = OWProfileManager::GetInstance();
        // Both results are dropped: the calls are made only for their check, and must stay ahead
        // of InitializeWeapons.
        manager->GetHandToHandWeaponOf(mpProfile->handToHandWeaponNumber, mpProfile->key);
        manager->GetShootWeaponOf(mpProfile->shootWeaponNumber, mpProfile->key);
        // The profile counts weapons from 1 and the call from 0, so weapon 3 is passed as 2.
        InitializeWeapons(mpProfile->handToHandWeaponNumber - 1, mpProfile->shootWeaponNumber - 1);
    }

    mpPortrait = std::make_unique<OWWidgetPortrait>(kPortraitPlace, this);
    const std::string name = mpProfile != nullptr ? mpProfile->name : std::string();
    mpPortrait->SetScrollResource(kScrollGauge, kScrollFill, kScroll);
    mpPortrait->SetVisageResource(GetResourceForCharacter(name));
    mpPortrait->SetAmuletResource(kAmulet);
    mpPortrait->SetGuardResource(kGuard);
    mpPortrait->SetTrumpetResource(kTrumpet);
    for (uint16_t slot = 0; slot < kActionSlotCount; ++slot) {
        // A slot for which the profile gives no ammunition has nothing to drop, so both its drop
        // messages become the select-none one. With ammo 5, 0, 0, slot 0 gets entries 13 and 16 of
        // the table, while slots 1 and 2 get entry 3 twice.
        const bool drops = mpProfile != nullptr && mpProfile->ammo[slot] != 0;
        // The portrait receives plain pointers while the character keeps ownership, so these
        // entries must not be replaced as long as the portrait may send them.
        OWMessage* none = mpPortraitMessages[kSelectNoneMessage].get();
        mpPortrait->SetParametersForAction(slot, ConvertActionToResource(name, mulActions[slot], slot),
                                           mpPortraitMessages[kSelectSlotMessage + slot].get(), nullptr, none,
                                           drops ? mpPortraitMessages[kDropOneMessage + slot].get() : none,
                                           drops ? mpPortraitMessages[kDropFiveMessage + slot].get() : none,
                                           GetTooltipTextForAction(mulActions[slot]));
    }
    // The layout follows the third slot alone; an empty first or second slot does not change it.
    if (mulActions[2] == OWaction::None)
        mpPortrait->SetTwoButtonsMode();
    for (uint16_t slot = 0; slot < kQuickActionSlotCount; ++slot)
        mpPortrait->SetQuickActionResource(slot, kQuickActionPicture, kQuickActionPictureAlternate,
                                           mpPortraitMessages[kBlinkQuickActionMessage + slot].get(),
                                           mpPortraitMessages[kStartQuickActionMessage + slot].get(),
                                           mpPortraitMessages[kAbortQuickActionMessage + slot].get());
    // The clamp comes before the cast: -5 life points would otherwise turn into 65531 and show as
    // a full life.
    if (mpStatus != nullptr)
        mpPortrait->SetLifeLevel(static_cast<uint16_t>(std::max<int16_t>(mpStatus->mwLifePoints, 0)),
                                 kMaxLife);

    // Without a campaign the ransom is 0, which also disables the purse below.
    const int32_t ransom =
        OWCampaign::mpCampaign != nullptr ? OWCampaign::mpCampaign->GetValue(OWCampaignValue::Ransom) : 0;
    for (uint16_t slot = 0; slot < kActionSlotCount; ++slot) {
        const OWaction action = mulActions[slot];
        const uint16_t amount = GetAmmoAmount(action);
        mpPortrait->SetActionCounter(slot, amount);
        // Tells an action that has run out from one that is not counted at all. Without a status
        // nothing is counted, and only the purse rule can disable a slot.
        const bool counted = mpStatus != nullptr && mpStatus->GetAmmoCounter(action) != nullptr;
        // A counted action with 0 left is disabled. The purse is disabled at a ransom of 49 and
        // stays usable at 50, provided that its own counter is not empty.
        if ((amount == 0 && counted) || (action == OWaction::Purse && ransom <= kPurseRansomLimit)) {
            // The widget on the portrait and the slot of the character are switched off together,
            // so that the picture agrees with what can be used.
            mpPortrait->DisableActionWidget(slot);
            DisableAction(slot);
        }
    }

    if (mpProfile != nullptr) {
        mSprite.LoadFrameInfo(OWframeKind::Character, mpProfile->key, mpProfile->name, false);
        // The alternate pictures are loaded under the same key but with their own name, and the
        // last argument sets them apart from the normal ones.
        if (mpProfile->hasAlternateSprite)
            mSprite.LoadFrameInfo(OWframeKind::Character, mpProfile->key, mpProfile->alternateSprite, true);
        const OWFastFindGrid* grid =
            OWEngine::mpEngine != nullptr ? OWEngine::mpEngine->mpFastFindGrid.get() : nullptr;
        // Without a grid there are no size classes to look up, and the path finder index and the
        // move box keep their earlier values.
        if (grid != nullptr) {
            const uint8_t sizeClass = mpProfile->sizeClass;
            // The class is an index counted from 0, so a level with 4 classes accepts 0 to 3. The
            // test must precede the Get below.
            if (sizeClass >= grid->marrayHalfDiagonals.Size())
                ZEError(true, "src/OWelementactorpc", __LINE__,
                        "The character profile '%s' names the size class %d, which the level lacks",
                        mpProfile->key.c_str(), static_cast<int>(sizeClass));
            const ZEGeoVector2D half = grid->marrayHalfDiagonals.Get(sizeClass);
            // The path finder index and the move box must come from the same size class, or paths
            // would be planned for a body of another size than the one that moves.
            mSprite.muwPathFinderIndex = sizeClass;
            // The box is centred on the origin: a half diagonal of (10,6) gives (-10,-6) to
            // (10,6).
            mSprite.mboxMove =
                ZEGeoBoundingBox2D(ZEGeoPoint2D(-half.x, -half.y), ZEGeoPoint2D(half.x, half.y));
        }
    }
    // Done last, after the frame information is loaded, and also for a character without a
    // profile.
    CreateSurfaces();
}

// Reads nothing, so the position in the stream stays where the caller left it; the same holds for
// the mission stream below.
void OWElementActorPC::InitializeFromProtoStream(ZEFile&) {}

void OWElementActorPC::InitializeFromMissionStream(ZEFile&) {}
