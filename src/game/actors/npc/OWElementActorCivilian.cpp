// The civilian as an actor: its record in the mission file, what a beggar accepts, its few orders of its
// own, and the scrolls that a paid beggar reveals.
#include "game/actors/npc/OWElementActorCivilian.h"

#include "game/actors/npc/OWNPCMissionRecord.h"
#include "game/ai/civilian/OWArtificialBonhomie.h"
#include "game/core/OWGlobalOptions.h"
#include "game/elements/OWElementScroll.h"
#include "game/hud/OWMinimap.h"
#include "game/level/OWEngine.h"
#include "game/map/OWLevelReferences.h"
#include "game/profiles/OWCivilianProfile.h"
#include "game/profiles/OWProfileManager.h"
#include "game/sequences/OWOrder.h"
#include "game/sequences/OWSequenceElement.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/files/ZERecord.h"
#include "zelibng/graphics/ZEDrawManager.h"

namespace {

// Reads a civilian from the mission stream, then serves the orders, queries and harm that reach
// him. The profile comes first, because its type decides whether scroll groups follow in the
// record and which commands he later accepts. A reveal command passes through Instruct and becomes
// three orders in Translate; when Execute finishes the middle one, RevealScrolls uses up one group
// and has the brain speak. mulNextScrollGroup carries that progress from one reveal to the next
// and is the only field this class adds to a saved game. Whatever is not peculiar to a civilian
// goes on to the NPC or human base.
constexpr const char* kRecord = "Civilian";
constexpr int16_t kCivilianLifePoints = 100;
// Thousandths of a point of concussion healed a tick.
constexpr uint16_t kConcussionHealingSpeed = 500;
// The outline surface of a civilian is wider than its frame by this much.
constexpr uint16_t kOutlineWidening = 6;
// A paid beggar keeps quiet for so many of its begging periods.
constexpr uint16_t kBeggingSilence = 3;
constexpr uint16_t kThanksSaidInFull = 10;

constexpr OWremark kRemarkTellYou = static_cast<OWremark>(99);       // "Merci bien! Je vais vous dire..."
constexpr OWremark kRemarkMoreCoins = static_cast<OWremark>(100);    // "Encore quelques sous, monseigneur?"
constexpr OWremark kRemarkLastAdvice = static_cast<OWremark>(101);   // "Mon dernier conseil..."
constexpr OWremark kRemarkThanks = static_cast<OWremark>(102);       // "Oh, merci!"

// Gives all three outline slots one colour, so masked, focused and secondary outlines look alike.
// With no draw manager the colour is 0, and it is not worked out again later unless this is called
// again.
void SetOutlineColours(OWElement& element, uint8_t red, uint8_t green, uint8_t blue)
{
    const ZEDrawManager* drawManager = ZEDrawManager::mpDrawManager;
    const uint16_t colour = drawManager != nullptr ? drawManager->CreateColor(red, green, blue) : 0;
    for (OWoutlineColour slot : {OWoutlineColour::Masked, OWoutlineColour::Focus, OWoutlineColour::Secondary})
        element.mauwOutlineColours[static_cast<size_t>(slot)] = colour;
}

// The civilian's status, sprite and every query read his profile: a record naming none would leave
// them reading through nothing, so it ends the load as a damaged file.
const OWCivilianProfile* CivilianProfile(uint32_t index)
{
    const OWProfileManager* manager = OWProfileManager::GetInstance();
    // The index is compared while still unsigned, before the cast to a signed number: with 12
    // profiles, 0 to 11 pass, and 12 or a huge value gives null. An empty slot in the table ends
    // in the same error.
    const OWCivilianProfile* profile =
        index < manager->GetCivilianCount() ? manager->GetCivilian(static_cast<int32_t>(index)) : nullptr;
    if (profile == nullptr)
        ZEError(true, __FILE__, __LINE__, "VERBOTEN : %s names civilian profile %u, which does not exist !",
                kRecord, static_cast<unsigned>(index));
    return profile;
}

}   // namespace

// The brain is given this before any base part has been constructed, so its constructor may keep
// the pointer but must not use the civilian through it. The later members rely on the base being
// complete: mpBonhomie is the same brain under its own type, owned by the NPC, and mpOwnStatus
// takes ownership of the status that the human part points to.
OWElementActorCivilian::OWElementActorCivilian(bool blip, const OWCivilianProfile* profile)
    : OWElementActorNPC(OWelementKind::Civilian, blip, new OWHumanStatus,
                        std::make_unique<OWArtificialBonhomie>(this)),
      mpCivilianProfile(profile), mpBonhomie(static_cast<OWArtificialBonhomie*>(&GetBrain())),
      mpOwnStatus(mpHumanStatus)
{
    muwRecordCode = OWrecordCode::Civilian;
    mbActive = true;
    SetOutlineColours(*this, 0, 190, 255);
}

OWElementActorCivilian::~OWElementActorCivilian() = default;

// The reads must keep the order of the record: head, patrol path, money, scroll groups for a
// beggar, script class. Each read starts where the last one stopped, so a skipped or added field
// shifts all that follow.
void OWElementActorCivilian::InitializeFromMissionStream(ZEFile& file)
{
    const OWnpcMissionRecord place = ReadMissionRecordHead(file, kRecord);
    mpCivilianProfile = CivilianProfile(place.mulProfile);
    // This can be asked only now that the profile is set. It replaces the colours given by the
    // constructor.
    if (IsCivilianVIP())
        SetOutlineColours(*this, 115, 40, 203);

    GetBrain().muwPatrolPathIndex = OWLevelReferences::ReadField<uint16_t>(file, kRecord);
    mulMoney = OWLevelReferences::ReadField<uint32_t>(file, kRecord);
    // The groups are in the stream only for a beggar. Reading them for another type, or leaving
    // them out here, would make the script class start at the wrong place.
    if (IsBeggar())
        InitializeScrollIDFromMissionStream(file);

    const bool forest = OWEngine::mpEngine != nullptr && OWEngine::mpEngine->mbForestLevel;
    mSprite.LoadFrameInfo(forest ? OWframeKind::Character : OWframeKind::CharacterWithBlip,
                          mpCivilianProfile->key, mpCivilianProfile->name, false);
    // Away from the greenwood the NPC shows as a blip until a player character sees him.
    mbBlip = !forest;
    OWNPCMissionRecord::SetSizeClass(*this, 0, kRecord);
    // The sizes come from the sprite's frames, so LoadFrameInfo has to run first. A frame width of
    // 40 gives an outline surface 46 wide and of the same height. Without a draw manager neither
    // surface is created.
    if (ZEDrawManager* drawManager = mSprite.mpDrawManager) {
        const uint16_t width = mSprite.GetMaxWidth();
        const uint16_t height = mSprite.GetMaxHeight();
        muiSurface = drawManager->CreateSurface(width, height, 0, false);
        muiOutlineSurface =
            drawManager->CreateSurface(static_cast<uint16_t>(width + kOutlineWidening), height, 0, false);
    }
    PlaceFromMissionRecord(place, kRecord);

    bool hasScript = false;
    // The class is read before the script option is tested, so the stream moves on by the same
    // amount whether scripts are enabled or not.
    const std::string scriptClass = OWNPCMissionRecord::ReadScriptClass(file, kRecord, hasScript);
    if (gGlobalOptions.bScriptsEnabled && !scriptClass.empty())
        InitializeScript(scriptClass);
}

// Each of the ten groups is stored as a 16-bit count followed by that many 16-bit scroll numbers;
// a count of 0 leaves the group empty. The numbers are not checked here but at each use, in
// IsScrollRevealable and RevealScroll.
void OWElementActorCivilian::InitializeScrollIDFromMissionStream(ZEFile& file)
{
    mpScrollGroups = std::make_unique<ScrollGroups>();
    for (std::vector<uint16_t>& group : *mpScrollGroups) {
        const auto count = OWLevelReferences::ReadField<uint16_t>(file, kRecord);
        group.reserve(count);
        for (uint16_t i = 0; i < count; ++i)
            group.push_back(OWLevelReferences::ReadField<uint16_t>(file, kRecord));
    }
}

// The base part is read or written first and a failure there stops the record. The scroll groups
// are not in it: they come from the mission stream, and only the place reached in them is kept
// here.
bool OWElementActorCivilian::Serialize(ZEFile& file)
{
    if (!OWElementActorNPC::Serialize(file))
        return false;
    // A group index of ten or more, read from a damaged save, means that all groups are used up.
    return ZERecord(file, "OWElementActorCivilian").Field(mulNextScrollGroup).Succeeded();
}

bool OWElementActorCivilian::IsChild() const
{
    return mpCivilianProfile != nullptr && mpCivilianProfile->type == OWcivilianType::Child;
}

bool OWElementActorCivilian::IsBeggar() const
{
    return mpCivilianProfile != nullptr && mpCivilianProfile->type == OWcivilianType::Beggar;
}

bool OWElementActorCivilian::IsCivilianVIP() const
{
    return mpCivilianProfile != nullptr && mpCivilianProfile->type == OWcivilianType::Vip;
}

bool OWElementActorCivilian::IsTrueOrFalseBeggar() const
{
    return IsBeggar() || mSprite.mPosture == OWposture::Begging;
}

// A hostile attitude gives camp 1, and all else, a missing profile included, gives 0.
// IsFellhandForest in the NPC asks for camp 0, so a hostile civilian never passes it.
uint32_t OWElementActorCivilian::GetCamp() const
{
    return mpCivilianProfile != nullptr && mpCivilianProfile->attitude == OWattitude::Hostile ? 1 : 0;
}

uint32_t OWElementActorCivilian::GetSpeechID() const
{
    return mpCivilianProfile != nullptr ? mpCivilianProfile->exclamationId : 0;
}

int16_t OWElementActorCivilian::GetMaxLifePoints() const
{
    return kCivilianLifePoints;
}

// The scroll is looked at on each call, so the protection starts and ends with AttachScroll. A
// blow taken meanwhile is dropped, not stored for later.
void OWElementActorCivilian::GetWounded(uint32_t wound, OWElement* origin)
{
    if (mpScroll == nullptr)
        OWElementActorNPC::GetWounded(wound, origin);
}

void OWElementActorCivilian::AddConcussionOfTheBrain(uint16_t amount, OWElement* origin)
{
    if (mpScroll == nullptr)
        OWElementActorNPC::AddConcussionOfTheBrain(amount, origin);
}

// At 500 thousandths a tick he recovers half a point, so 10 points of concussion take 20 ticks.
uint16_t OWElementActorCivilian::GetConcussionHealingSpeed() const
{
    return kConcussionHealingSpeed;
}

OWWeaponMaterial OWElementActorCivilian::GetWeaponMaterial() const
{
    return static_cast<OWWeaponMaterial>(0);
}

OWArmorMaterial OWElementActorCivilian::GetArmorMaterial() const
{
    return static_cast<OWArmorMaterial>(0);
}

// A beggar refuses every command but these three, and false tells the caller that the element was
// not taken. The accepted ones go straight to the human's Instruct, passing over the NPC level.
bool OWElementActorCivilian::Instruct(OWSequenceElement* element)
{
    if (IsBeggar()) {
        const OWcommand command = element->mCommand;
        if (command != OWcommand::RevealScrolls && command != OWcommand::ShowFace &&
            command != OWcommand::Wait)
            return false;
    }
    return OWElementActorHuman::Instruct(element);
}

bool OWElementActorCivilian::Translate(OWSequenceElement* element, OWcommand explicitCommand)
{
    // What the civilian does not handle himself goes on as it came: the element's own command stays the
    // element's, so that a position it asserts is tested and the element is checked.
    const OWcommand command = explicitCommand == OWcommand::None ? element->mCommand : explicitCommand;
    if (command != OWcommand::RevealScrolls)
        return OWElementActorNPC::Translate(element, explicitCommand);
    // The three orders belong together and in this sequence: the scrolls are revealed when the
    // middle one finishes, between the opening and closing animations.
    AppendOrder(element, OWanimation::RevealStart);
    AppendOrder(element, OWanimation::Reveal);
    AppendOrder(element, OWanimation::RevealEnd);
    return true;
}

// For a reveal only action is written; posture and final keep what the caller put there, so the
// caller must have set them beforehand.
void OWElementActorCivilian::GetTransitionFlags(const OWSequenceElement* element, uint32_t& action,
                                                uint32_t& posture, uint32_t& final) const
{
    if (element->mCommand == OWcommand::RevealScrolls) {
        action = 1;
        return;
    }
    OWElementActorNPC::GetTransitionFlags(element, action, posture, final);
}

OWpriority OWElementActorCivilian::DeterminePriority(const OWSequenceElement* element) const
{
    // A priority already set on the element wins over the command's default, even for a reveal.
    if (element->mPriority != OWpriority::Unset)
        return element->mPriority;
    if (element->mCommand == OWcommand::RevealScrolls)
        return OWpriority::Normal;
    return OWElementActorNPC::DeterminePriority(element);
}

OWorderResult OWElementActorCivilian::Execute(OWOrder* order)
{
    // This test comes before the one for a null order, so a frozen civilian reports Running even
    // with nothing to do, and his current order is held instead of being finished.
    if (mbExecutionFrozen)
        return OWorderResult::Running;
    if (order == nullptr)
        return OWorderResult::Finished;
    switch (order->mAnimation) {
    case OWanimation::Bored:
    case OWanimation::BoredFidget:
    case OWanimation::BoredToIdle:
    case OWanimation::Idle:
    case OWanimation::IdleToBored:
        // All five idle and bored orders play the one Bored animation, whichever of them was asked
        // for.
        return mSprite.PerformAction(order, OWanimation::Bored, OWframeProgression::PROGRESSION_LOOP, false);
    case OWanimation::RevealStart:
    case OWanimation::RevealEnd:
        return mSprite.PerformAction(order, order->mAnimation, OWframeProgression::PROGRESSION_LOOP, false);
    case OWanimation::Reveal: {
        const OWorderResult result =
            mSprite.PerformAction(order, order->mAnimation, OWframeProgression::PROGRESSION_LOOP, false);
        // PerformAction is called on every pass, but the scrolls must wait for Finished. Acting on
        // Running as well would use up a group on each tick of the animation.
        if (result == OWorderResult::Finished)
            RevealScrolls();
        return result;
    }
    default: return OWElementActorNPC::Execute(order);
    }
}

bool OWElementActorCivilian::IsScrollRevealable(uint16_t number) const
{
    const auto& scrolls = OWElementScroll::aAllScrolls;
    // The order of the tests matters: the range protects Get, and the null test protects
    // IsRevealable.
    return number < scrolls.Size() && scrolls.Get(number) != nullptr && scrolls.Get(number)->IsRevealable();
}

bool OWElementActorCivilian::ContainRevealableScrolls(uint32_t group) const
{
    // Only a beggar read from a mission has groups, so others answer false here. The range test
    // also covers a next group of ten or more, as a saved game may hold.
    if (!mpScrollGroups || group >= kScrollGroupCount)
        return false;
    for (uint16_t number : (*mpScrollGroups)[group])
        if (IsScrollRevealable(number))
            return true;
    return false;
}

bool OWElementActorCivilian::AreThereRevealableScrolls() const
{
    // The search starts at the next group, so scrolls left in groups already passed no longer
    // count.
    for (uint32_t group = mulNextScrollGroup; group < kScrollGroupCount; ++group)
        if (ContainRevealableScrolls(group))
            return true;
    return false;
}

// A number that names no scroll is ignored. Revealability is not tested here; RevealScrolls only
// makes sure that at least one scroll of the group is revealable and then sends them all.
void OWElementActorCivilian::RevealScroll(uint16_t number)
{
    const auto& scrolls = OWElementScroll::aAllScrolls;
    if (number >= scrolls.Size() || scrolls.Get(number) == nullptr)
        return;
    OWElement* revealed = scrolls.Get(number)->Reveal();
    if (revealed != nullptr && OWMinimap::mpMinimap != nullptr)
        OWMinimap::mpMinimap->SetHighlighted(revealed);
}

void OWElementActorCivilian::RevealScrolls()
{
    // Once the groups are used up he only gives thanks: the begging pause is left alone and the
    // index stays where it is.
    if (mulNextScrollGroup >= kScrollGroupCount) {
        mpBonhomie->Say(kRemarkThanks, 0);
        return;
    }
    const uint32_t group = mulNextScrollGroup;
    // A true answer also proves that mpScrollGroups is set, which the loop below depends on.
    if (ContainRevealableScrolls(group)) {
        for (uint16_t number : (*mpScrollGroups)[group])
            RevealScroll(number);
        if (OWMinimap::mpMinimap != nullptr)
            OWMinimap::mpMinimap->DisplayForDelayedElements();
        // This is asked after the group has been revealed but before the index moves on, so the
        // present group is still searched along with the later ones.
        mpBonhomie->Say(AreThereRevealableScrolls() ? kRemarkTellYou : kRemarkLastAdvice, kThanksSaidInFull);
    } else {
        // A group with nothing to reveal still costs a payment. With the index at 3, group 3 empty
        // and a revealable scroll in group 5, he asks for more coins and the index becomes 4.
        mpBonhomie->Say(AreThereRevealableScrolls() ? kRemarkMoreCoins : kRemarkThanks, kThanksSaidInFull);
    }
    mpBonhomie->muwBeggingPause = kBeggingSilence;
    ++mulNextScrollGroup;
}
