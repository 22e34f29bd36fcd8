/*
 * Keeps the small signs drawn over the level, such as stars, dust, rising numbers and quick-action
 * marks, in one list. AddTitbit fills in an entry with its depth key and returns an id. Several
 * entries may share an id, and the quick-action functions act on all that do. Update advances each
 * entry by one tick and deletes those whose kind or element says they are over; kinds without such
 * a rule stay until they are removed. LoadFromResource must run before Update, since it supplies
 * the frame counts that end the effects.
 */
#include "game/hud/OWTitbits.h"

#include "game/actors/OWElementActorHuman.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/core/OWFontManager.h"
#include "game/level/OWEngine.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sequences/OWOrder.h"
#include "game/sound/OWSound.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSprite.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/files/ZERecord.h"
#include "zelibng/geometry/ZEGeoVector3D.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/resources/ZEResourceManager.h"
#include "zelibng/text/ZEFont.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

OWTitbits* OWTitbits::mpTitbitsManager = nullptr;

namespace {

constexpr const char* kTextFont = "Titbits";
constexpr const char* kOutlineFont = "Background";
// Wait given to every row when it is set up in LoadFromResource.
constexpr uint16_t kRowWait = 2;
constexpr uint32_t kBurstSound = 1476;
constexpr uint16_t kBurstFrames = 6;
constexpr uint16_t kRisingNumberLastFrame = 25;
constexpr float kElementLift = 0.01f;
// Far larger than the other lifts, so that a rising number lies in front of practically everything
// near its element.
constexpr float kRisingLift = 1000.1f;
constexpr float kBurstRise = 0.1f;
// Much smaller than kElementLift, so a copy lies right next to its original without passing other
// titbits.
constexpr float kRunningCopyStep = 0.001f;
constexpr uint16_t kRunningCopyValue = 2;
constexpr uint16_t kEmoticonRow = 11;
constexpr uint16_t kEmoticonMeterFrames = 8;

// The picture resource of each of the 38 rows.
constexpr std::array<uint32_t, OWTitbits::kRowCount> kRowResources = {
    13,  13,  12,  11,  10,  9,   16,  13,  32,  33,  33,  54,  55,  56,  57,  119, 120, 121, 122,
    118, 200, 208, 220, 221, 249, 250, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 294, 295};

// The rows whose frame counts bound the lives of the effects.
constexpr std::array<uint16_t, 4> kCountedRows = {7, 8, 9, 20};

// The marker of a hidden character, by its profile key; the hero is 0.
struct PCIndex
{
    const char* key;
    uint16_t index;
};
constexpr PCIndex kPCIndexes[] = {{"Bramlet", 1}, {"Penwick", 2},   {"Dunmolt", 3},   {"Quellin", 4},
                                  {"Ysmere", 5},  {"FellhandA", 6}, {"FellhandB", 7}, {"FellhandC", 8}};

// With no active profile the effects are off. The const_cast is there because the profile comes as
// a pointer to const.
bool ShowsTitbitEffects()
{
    const OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    return profile != nullptr && const_cast<OWPlayerProfile*>(profile)->GetGraphicConfig().ShowsTitbits();
}

// The kinds the player can switch off. The projectile's splash and the burst are not among them
// and are added regardless of the setting.
bool IsEffect(OWtitbitKind kind)
{
    return kind == OWtitbitKind::Dust || kind == OWtitbitKind::Smoke || kind == OWtitbitKind::Splash;
}

// A random draw whose two low bits are not both 0: three times in four.
bool ThreeInFour()
{
    return (std::rand() & 3) != 0;
}

// Gives null for a missing element and for one that is not human, so callers need a single test.
const OWElementActorHuman* AsHuman(const OWElement* element)
{
    return element != nullptr && IsHuman(element->GetKind())
               ? static_cast<const OWElementActorHuman*>(element)
               : nullptr;
}

float DisplayOrder(const OWElement* element)
{
    return element->mSprite.mfDisplayOrder;
}

}   // namespace

OWTitbits::OWTitbits()
    : mpDrawManager(ZEDrawManager::mpDrawManager), mpFrameHolder(OWFrameHolder::mpFrameHolder),
      mRenderContext(ZEDrawManager::kScreen)
{
    const OWFontManager& fonts = OWFontManager::GetInstance();
    mpTextFont = fonts.GetFont(kTextFont);
    // The text font is required and is attached below without a test. The outline font may be
    // missing, and its uses check for that.
    if (mpTextFont == nullptr)
        ZEError(true, __FILE__, __LINE__, "The font '%s' is missing from the font configuration.", kTextFont);
    mpOutlineFont = fonts.GetFont(kOutlineFont);
    mpTextFont->AttachToRenderContext(&mRenderContext, 0);
    if (mpOutlineFont != nullptr)
        mpOutlineFont->AttachToRenderContext(&mRenderContext, 0);
    mpSprite = std::make_unique<OWSprite>(0);
    // The newest manager becomes the global one; the destructor clears the pointer only if it
    // still refers to itself.
    mpTitbitsManager = this;
}

OWTitbits::~OWTitbits()
{
    if (mulSurface != 0xFFFFFFFF && mpDrawManager != nullptr)
        mpDrawManager->DeleteSurface(mulSurface);
    if (mpTitbitsManager == this)
        mpTitbitsManager = nullptr;
    mpSprite.reset();
    // The fonts were attached to mRenderContext, a member of this object, so they have to be
    // detached before it goes.
    if (mpTextFont != nullptr)
        mpTextFont->DetachFromRenderContext();
    if (mpOutlineFont != nullptr)
        mpOutlineFont->DetachFromRenderContext();
    mpTextFont.reset();
    mpOutlineFont.reset();
    mlistTitbits.Destroy();
}

int OWTitbits::LoadFromResource()
{
    OWSprite& sprite = *mpSprite;
    // The number of rows is set before any row is filled in.
    sprite.SetNumberOfFixedRow(kRowCount);
    if (mpFrameHolder == nullptr)
        return 0;
    for (uint16_t row = 0; row < kRowCount; ++row) {
        uint16_t frames = 0;
        ZEArray<ZEGeoVector2D> offsets;
        const uint32_t first = mpFrameHolder->AddRowFromResource(ZEResourceManager::mpResourceManager,
                                                                 kRowResources[row], frames, offsets);
        sprite.InitializeScriptRowFromLoadedFrame(row, first, frames, kRowWait, 0, offsets);
        // Stores the counts in the order of kCountedRows: row 7 at index 0, row 8 at 1, row 9 at 2
        // and row 20 at 3. UpdateTitbit uses these indexes directly.
        for (size_t counted = 0; counted < kCountedRows.size(); ++counted)
            if (kCountedRows[counted] == row)
                mauwRowFrameCounts[counted] = frames;
    }
    // Read after the loop, when every row has been loaded, so that the one surface is large enough
    // for the biggest frame.
    const uint16_t width = sprite.muwMaxWidth;
    const uint16_t height = sprite.muwMaxHeight;
    if (mpDrawManager != nullptr && width != 0 && height != 0)
        mulSurface = mpDrawManager->CreateSurface(width, height, 0, false);
    // Centres the sprite on its point: a maximum of 40 by 30 gives a half of 20 by 15 and a box
    // from (-20, -15) to (20, 15).
    const ZEGeoVector2D half(width * 0.5f, height * 0.5f);
    sprite.mvectorSpriteOffset = half;
    sprite.mboxMove = ZEGeoBoundingBox2D(ZEGeoPoint2D(0, 0) - half, ZEGeoPoint2D(0, 0) + half);
    if (OWEngine::mpEngine != nullptr)
        muwKeyColour = static_cast<uint16_t>(OWEngine::mpEngine->GetState(OWstate::ShadowColour));
    return 0;
}

uint16_t OWTitbits::GetPCIndex(const OWElement* element, uint16_t given) const
{
    // Any human may lie hidden; only a player character is given a marker of its own.
    if (element == nullptr || element->GetKind() != OWelementKind::PC)
        return given;
    const auto* pc = static_cast<const OWElementActorPC*>(element);
    if (pc->IsTarlen())
        return 0;
    if (pc->mpProfile == nullptr)
        return given;
    for (const PCIndex& each : kPCIndexes)
        if (pc->mpProfile->key == each.key)
            return each.index;
    // A character whose profile key is not in the table keeps the value the caller passed.
    return given;
}

// Returns the id under which the titbit was added, or kNoID if nothing was added. Callers pass an
// id of their own to group several titbits, and kNoID to get a fresh one.
uint32_t OWTitbits::AddTitbit(const ZEGeoPoint3D& point, uint16_t layer, OWtitbitKind kind,
                              OWElement* element, uint16_t value, OWElementActorPC* pc, bool running,
                              uint32_t id)
{
    if (IsEffect(kind) && !ShowsTitbitEffects())
        return kNoID;
    if (id == kNoID)
        id = mulNextID++;
    // A rising number of 0 has nothing to tell and is dropped.
    if (kind == OWtitbitKind::RisingNumber && value == 0)
        return kNoID;

    OWtitbitInfo titbit;
    titbit.mKind = kind;
    titbit.muwValue = value;
    titbit.mpElement = element;
    titbit.mpPC = pc;
    titbit.mPoint = point;
    titbit.mulID = id;
    // An element's own layer overrides the one passed in. Without an element, kNoLayer becomes
    // layer 0.
    if (element != nullptr)
        titbit.muwLayer = element->mSprite.muwLayer;
    else
        titbit.muwLayer = layer == OWPositionInterface::kNoLayer ? 0 : layer;

    // Clears out stars left over on an actor that is not an unconscious human; those of an
    // unconscious one stay.
    if (kind == OWtitbitKind::UnconsciousStars && element != nullptr && IsActor(element->GetKind()))
        RemoveUnconsciousStarsIf(static_cast<OWElementActor*>(element));
    if (kind == OWtitbitKind::HiddenPC)
        titbit.muwValue = GetPCIndex(element, value);

    // A larger key lies further in front. A point at y 200 gets 200.01, while a titbit on an
    // element of display order 300 gets 300.01, or 1300.1 for a rising number.
    const float ground = point.y + kElementLift;
    switch (kind) {
    case OWtitbitKind::Burst:
        titbit.mfDepthKey = ground;
        titbit.mPoint.z += kBurstRise;
        break;
    case OWtitbitKind::UnconsciousStars:
    case OWtitbitKind::ActionMark:
        titbit.mfDepthKey = element != nullptr ? DisplayOrder(element) + kElementLift : ground;
        break;
    case OWtitbitKind::RisingNumber:
        titbit.mfDepthKey = element != nullptr ? DisplayOrder(element) + kRisingLift : point.y + kRisingLift;
        break;
    case OWtitbitKind::DizzyStars:
    case OWtitbitKind::CameraLock:
    case OWtitbitKind::Emoticon:
    case OWtitbitKind::DangerPoint:
    case OWtitbitKind::AppleSmell:
    case OWtitbitKind::CarriedScroll:
    case OWtitbitKind::HiddenPC:
    case OWtitbitKind::ZoneIcon:
        titbit.mfDepthKey = element != nullptr ? DisplayOrder(element) + kElementLift : ground;
        break;
    default:
        // The point kinds, the jump mark among them, lie just in front of their ground.
        titbit.mfDepthKey = ground;
        break;
    }

    mlistTitbits.InsertLast(titbit);
    // The mark shares id, point and element with its original and lies 0.001 behind it.
    // IsRunningForQA finds it by kind and id, and removal by id takes both.
    if (running) {
        OWtitbitInfo copy = titbit;
        copy.mKind = OWtitbitKind::RunningMark;
        copy.mfDepthKey -= kRunningCopyStep;
        mlistTitbits.InsertLast(copy);
    }
    // Height moves a point up the screen, so z is taken from y to get the flat position of the
    // sound. It uses the point as passed, without the burst's rise.
    if (kind == OWtitbitKind::Burst && OWSound::mpSound != nullptr)
        OWSound::mpSound->PlayFx(kBurstSound, ZEGeoPoint2D(point.x, point.y - point.z), OWmaterial::None);
    return id;
}

void OWTitbits::DeleteAt(unsigned int index)
{
    mlistTitbits.Delete(index);
}

void OWTitbits::RemoveTitbit(OWtitbitKind kind, const OWElement* element)
{
    // The walk goes backwards because deleting moves the later entries down: after index 3 goes,
    // the old 4 takes its place and has already been looked at. The other removing loops and
    // Update do the same.
    for (unsigned int index = mlistTitbits.Size(); index-- > 0;) {
        const OWtitbitInfo& titbit = mlistTitbits[index];
        if (titbit.mKind == kind && titbit.mpElement == element)
            DeleteAt(index);
    }
}

// Removes every titbit that carries the id stored in the slot and reports whether there was one.
// The slot itself keeps its id.
bool OWTitbits::RemoveQuickActionTitbitsFor(OWElementActorPC* pc, uint16_t slot)
{
    if (pc == nullptr || slot >= pc->mulQuickActionValue.size())
        return false;
    const uint32_t id = pc->mulQuickActionValue[slot];
    if (id == kNoID)
        return false;
    bool removed = false;
    for (unsigned int index = mlistTitbits.Size(); index-- > 0;)
        if (mlistTitbits[index].mulID == id) {
            DeleteAt(index);
            removed = true;
        }
    return removed;
}

bool OWTitbits::RemoveUnconsciousStarsIf(OWElementActor* actor)
{
    const OWElementActorHuman* human = AsHuman(actor);
    // An unconscious human keeps its stars. A null actor or one that is not human passes this test
    // and loses them.
    if (human != nullptr && human->mbUnconscious)
        return false;
    bool removed = false;
    for (unsigned int index = mlistTitbits.Size(); index-- > 0;) {
        const OWtitbitInfo& titbit = mlistTitbits[index];
        if (titbit.mKind == OWtitbitKind::UnconsciousStars && titbit.mpElement == actor) {
            DeleteAt(index);
            removed = true;
        }
    }
    return removed;
}

bool OWTitbits::RemoveLock()
{
    bool removed = false;
    for (unsigned int index = mlistTitbits.Size(); index-- > 0;)
        if (mlistTitbits[index].mKind == OWtitbitKind::CameraLock) {
            DeleteAt(index);
            removed = true;
        }
    return removed;
}

// A null element matches titbits that belong to no element.
bool OWTitbits::TitbitExists(OWtitbitKind kind, const OWElement* element) const
{
    return std::any_of(mlistTitbits.begin(), mlistTitbits.end(), [&](const OWtitbitInfo& titbit) {
        return titbit.mKind == kind && titbit.mpElement == element;
    });
}

void OWTitbits::SetBlinking(OWElementActorPC* pc, uint16_t slot, bool on)
{
    if (pc == nullptr || slot >= pc->mulQuickActionValue.size())
        return;
    const uint32_t id = pc->mulQuickActionValue[slot];
    if (id == kNoID)
        return;
    // No break here, since all titbits of the quick action have to blink together.
    for (OWtitbitInfo& titbit : mlistTitbits)
        if (titbit.mulID == id)
            titbit.mbBlinking = on;
}

void OWTitbits::ResetBlinking()
{
    for (OWtitbitInfo& titbit : mlistTitbits)
        titbit.mbBlinking = false;
}

// Returns the value of the first entry with the id. Copies are inserted at the end, so the
// original answers before them. The value is 16 bits wide and unsigned, so -1 cannot be mistaken
// for one.
int32_t OWTitbits::GetPhase(uint32_t id) const
{
    for (const OWtitbitInfo& titbit : mlistTitbits)
        if (titbit.mulID == id)
            return titbit.muwValue;
    return -1;
}

bool OWTitbits::IsRunningForQA(uint32_t id) const
{
    return std::any_of(mlistTitbits.begin(), mlistTitbits.end(), [&](const OWtitbitInfo& titbit) {
        return titbit.mKind == OWtitbitKind::RunningMark && titbit.mulID == id;
    });
}

void OWTitbits::SetRun(uint32_t id, uint16_t value)
{
    // The copies are collected first, because inserting into the list while walking it could upset
    // the walk.
    std::vector<OWtitbitInfo> copies;
    for (const OWtitbitInfo& titbit : mlistTitbits)
        if (titbit.mulID == id && titbit.muwValue == value) {
            OWtitbitInfo copy = titbit;
            copy.muwValue = kRunningCopyValue;
            // Puts the copy just in front of its original, whereas the mark made by AddTitbit lies
            // behind. The kind stays the same, so IsRunningForQA does not react to it.
            copy.mfDepthKey += kRunningCopyStep;
            copies.push_back(copy);
        }
    for (const OWtitbitInfo& copy : copies)
        mlistTitbits.InsertLast(copy);
}

void OWTitbits::Update()
{
    for (unsigned int index = mlistTitbits.Size(); index-- > 0;)
        if (!UpdateTitbit(mlistTitbits[index]))
            DeleteAt(index);
}

void OWTitbits::UpdateEmoticon(OWtitbitInfo& titbit)
{
    // Row 0 stands still.
    if (titbit.muwRow == 0)
        return;
    if (titbit.muwRow == kEmoticonRow) {
        ++titbit.muwFrameTimer;
        // This row cycles through a fixed 8 frames instead of asking the sprite. It moves on every
        // second tick, so a full round takes 16.
        if (titbit.muwFrameTimer % 2 == 0)
            titbit.muwFrame = static_cast<uint16_t>((titbit.muwFrame + 1) % kEmoticonMeterFrames);
        return;
    }
    ++titbit.muwFrameTimer;
    if (titbit.muwFrameTimer % 2 != 0)
        return;
    const uint16_t frames = mpSprite->GetNumberOfFrameForSprite(titbit.muwRow);
    ++titbit.muwFrame;
    // Wraps at the row's own frame count. The test for at least also catches a row without frames,
    // which stays at 0.
    if (titbit.muwFrame >= frames)
        titbit.muwFrame = 0;
}

// Advances one titbit by a tick and returns false when Update should delete it. Elements are
// looked at afresh each time, so signs tied to a state vanish at the first tick after the state
// ends.
bool OWTitbits::UpdateTitbit(OWtitbitInfo& titbit)
{
    const OWElementActorHuman* human = AsHuman(titbit.mpElement);
    switch (titbit.mKind) {
    // From a value of 0, five ticks keep it and the sixth, which makes it 6, removes it.
    case OWtitbitKind::Burst: return ++titbit.muwValue < kBurstFrames;
    case OWtitbitKind::UnconsciousStars:
        // Stars on an element follow its state and ignore muwValue. Without an element the value
        // is the number of ticks: 3 lasts through two ticks and goes at the third.
        if (titbit.mpElement != nullptr)
            return human != nullptr && human->mbUnconscious && !human->IsDead();
        // Stars given no ticks at all go at the first tick: counting down from 65535 they would stand
        // over the spot long after whatever put them there was over.
        return --titbit.muwValue != 0 && titbit.muwValue != 0xFFFF;
    case OWtitbitKind::DizzyStars: {
        if (human == nullptr)
            return false;
        // A soldier with this substate stays dizzy whatever its current order; anyone else needs
        // an order with one of the two animations below.
        if (human->GetKind() == OWelementKind::Soldier &&
            static_cast<const OWElementActorSoldier*>(human)->GetBrain().mSubstate ==
                OWsubstate::WonderingAppleSauceInTheVisor)
            return true;
        const OWOrder* order = human->GetCurrentOrder();
        return order != nullptr &&
               (order->mAnimation == OWanimation::Weak || order->mAnimation == OWanimation::Stunned);
    }
    case OWtitbitKind::RisingNumber:
        // From frame 0 it is advanced 25 times, and the 26th tick removes it.
        if (titbit.muwFrame == kRisingNumberLastFrame)
            return false;
        ++titbit.muwFrame;
        return true;
    case OWtitbitKind::Dust:
        // Now and then a frame is held for a tick, so puffs that start together drift apart. The
        // end is still set by the frame count.
        if (ThreeInFour())
            ++titbit.muwFrame;
        if (titbit.muwFrame >= mauwRowFrameCounts[0])
            return false;
        // Rises by 2 to 5 each tick, drawn anew, while smoke and splashes rise steadily by 1.
        titbit.mPoint.z += static_cast<float>(2 + std::rand() % 4);
        return true;
    case OWtitbitKind::Smoke:
        if (ThreeInFour())
            ++titbit.muwFrame;
        if (titbit.muwFrame >= mauwRowFrameCounts[1])
            return false;
        titbit.mPoint.z += 1.0f;
        return true;
    case OWtitbitKind::Splash:
        if (++titbit.muwFrame >= mauwRowFrameCounts[2])
            return false;
        titbit.mPoint.z += 1.0f;
        return true;
    case OWtitbitKind::ProjectileSplash:
        // It lives as long as row 20 has frames, though it is drawn from row 9.
        if (++titbit.muwFrame >= mauwRowFrameCounts[3])
            return false;
        titbit.mPoint.z += 1.0f;
        return true;
    case OWtitbitKind::CameraLock:
        // Goes as soon as the camera follows another element or none. The null test keeps a lock
        // without an element from matching a camera that follows nothing.
        return OWEngine::mpEngine != nullptr && OWEngine::mpEngine->mpFollowElement != nullptr &&
               OWEngine::mpEngine->mpFollowElement == titbit.mpElement;
    case OWtitbitKind::Emoticon: UpdateEmoticon(titbit); return true;
    // Lasts until the next Update, so it has to be added anew for as long as it should be seen.
    case OWtitbitKind::JumpMark: return false;
    case OWtitbitKind::HiddenPC:
        // Stays while the element is in one of the two hidden postures, and goes when it leaves
        // them or if there is no element.
        return titbit.mpElement != nullptr &&
               (titbit.mpElement->mSprite.mPosture == OWposture::HiddenUpright ||
                titbit.mpElement->mSprite.mPosture == OWposture::HiddenLow);
    default: return true;
    }
}

bool OWTitbits::Serialize(ZEFile& file)
{
    uint32_t count = mlistTitbits.Size();
    // The next id is saved along with the list, so titbits added after loading do not reuse the
    // ids of loaded ones.
    if (!ZERecord(file, "OWTitbits").Field(mulNextID).Field(count).Succeeded())
        return false;
    const bool reading = file.IsReading();
    if (reading) {
        // The old titbits go only after the header was read, so a failure there leaves the list in
        // place.
        mlistTitbits.Destroy();
        mulBlinkCounter = kBlinkPeriod;
        mfChainPhase = kChainPhasePeriod;
    }
    // The kind, the two references and the point are taken as they come; the fields between them must.
    auto transfer = [&](OWtitbitInfo& titbit) {
        ZEGeoVector3D point(titbit.mPoint.x, titbit.mPoint.y, titbit.mPoint.z);
        // The depth key stands twice in the record. Writing puts the same value in both; reading
        // takes the second and lets this first one go. Both fields must stay, or everything after
        // them would shift.
        float firstKey = titbit.mfDepthKey;
        file.Serialize(titbit.mKind);
        const bool done = ZERecord(file)
                              .Field(titbit.muwFrameTimer)
                              .Field(titbit.muwFrame)
                              .Field(titbit.muwRow)
                              .Field(titbit.muwValue)
                              .Field(firstKey)
                              .Field(titbit.mfDepthKey)
                              .Field(titbit.muwLayer)
                              .Field(titbit.mbBlinking)
                              .Field(titbit.mulID)
                              .Succeeded();
        if (!done)
            return false;
        OWEngine::SerializeElementPointer(file, titbit.mpElement);
        OWEngine::SerializeElementPointer(file, titbit.mpPC);
        point.Serialize(file);
        // The point travels through a vector in both directions; when writing, this just stores
        // the same values back.
        titbit.mPoint = ZEGeoPoint3D(point.x, point.y, point.z);
        return true;
    };
    if (!reading) {
        for (OWtitbitInfo& titbit : mlistTitbits)
            if (!transfer(titbit))
                return false;
        return true;
    }
    // Each titbit joins the list once it is read, rather than the list being made as long as the count
    // first: a damaged count would ask for billions of titbits and take the machine's memory.
    for (uint32_t read = 0; read < count; ++read) {
        OWtitbitInfo titbit;
        if (!transfer(titbit))
            return false;
        // If a later titbit fails to read, those already inserted remain in the list although the
        // result is false.
        mlistTitbits.InsertLast(titbit);
    }
    return true;
}
