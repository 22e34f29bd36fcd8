// The level engine's life: what it is made with, what it tears down, the lists by kind through which
// the rest of the game reaches the elements, the state queries, the script globals and the mission's
// text descriptions.
#include "game/level/OWEngine.h"

#include "game/level/OWLevelRecords.h"

#include "game/actors/OWElementActorAnimal.h"
#include "game/actors/npc/OWElementActorNPC.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/ai/OWArtificialIntelligence.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWMissionStat.h"
#include "game/campaign/OWPCDescription.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWMessage.h"
#include "game/elements/OWElementFX.h"
#include "game/elements/OWElementMobile.h"
#include "game/elements/OWElementObjectMaster.h"
#include "game/elements/OWElementProjectile.h"
#include "game/elements/OWElementScroll.h"
#include "game/hud/OWGroundMark.h"
#include "game/hud/OWShortBriefings.h"
#include "game/hud/OWTitbits.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/navigation/OWPathFinder.h"
#include "game/navigation/OWpathRequest.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sequences/OWSequenceManager.h"
#include "game/sight/OWShadowPolygon.h"
#include "game/sight/OWSightObstacle.h"
#include "game/sight/OWnoise.h"
#include "game/sound/OWSound.h"
#include "game/sprites/OWFrameHolder.h"
#include "game/sprites/OWSelectionMark.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/graphics/ZEDrawManager.h"
#include "zelibng/graphics/ZEPictureSixteen.h"
#include "zelibng/resources/ZEResourceManager.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <unistd.h>

OWEngine* OWEngine::mpEngine = nullptr;

namespace {

// The interface bar at the bottom of the screen hides this much of the view.
constexpr float kInterfaceBarHeight = 80.0f;
// The off-screen view surface is made with this surface flag.
constexpr uint32_t kViewSurfaceFlags = 2;
// The working folder is remembered in a buffer of this size while a description is read.
constexpr size_t kFolderBufferSize = 512;
// The first speed of a scroll ramp, how it grows each step, and where it stops growing.
constexpr float kFirstScrollSpeed = 6.0f;
constexpr float kScrollSpeedGrowth = 1.05f;
constexpr float kLastScrollSpeed = 31.0f;

uint32_t KindBits(const OWElement* element, uint32_t mask)
{
    return static_cast<uint32_t>(element->GetKind()) & mask;
}

bool IsMapAnimation(const OWElement* element)
{
    return KindBits(element, OWelementKindBits::kFamilyMask) == OWelementKindBits::kFXFamily;
}

bool IsPC(const OWElement* element)
{
    return KindBits(element, OWelementKindBits::kNPCMask) == static_cast<uint32_t>(OWelementKind::PC);
}

bool IsNPC(const OWElement* element)
{
    return KindBits(element, OWelementKindBits::kNPCMask) == OWelementKindBits::kHumanValue;
}

bool IsSoldier(const OWElement* element)
{
    return KindBits(element, OWelementKindBits::kCivilianMask) == static_cast<uint32_t>(OWelementKind::Soldier);
}

// Takes the first occurrence of the item out of the array; false when it holds none.
template <class T, class U> bool RemoveFirst(ZEArray<T>& array, U* item)
{
    const int index = array.Find(static_cast<T>(item));
    if (index < 0)
        return false;
    array.Delete(static_cast<unsigned int>(index));
    return true;
}

// The scroll ramp: each speed is the whole part of a factor that grows by 5 % up to 31 and is pushed
// to the next even number after an odd one.
void FillScrollSpeeds(std::array<float, OWEngine::kScrollSpeedCount>& speeds)
{
    speeds[0] = 0.0f;
    float factor = kFirstScrollSpeed;
    for (size_t i = 1; i < speeds.size(); ++i) {
        speeds[i] = std::floor(factor);
        if (factor < kLastScrollSpeed)
            factor *= kScrollSpeedGrowth;
        if (i + 1 < speeds.size() && (static_cast<int>(factor) & 1) != 0)
            factor += 1.0f;
    }
}

OWGraphicConfig* ActiveGraphicConfig()
{
    OWPlayerProfile* profile = OWPlayerProfileManager::mInstance.GetActiveProfile();
    return profile ? &profile->GetGraphicConfig() : nullptr;
}

ZEGeoVector2D ActiveScreenSize()
{
    const OWGraphicConfig* config = ActiveGraphicConfig();
    return config ? config->GetScreenSize()
                  : ZEGeoVector2D(OWGraphicConfig::kDefaultWidth, OWGraphicConfig::kDefaultHeight);
}

}   // namespace

bool WasCreatedBefore(const OWElement* first, const OWElement* second)
{
    return first->GetCreationNumber() < second->GetCreationNumber();
}

bool PredHourglassEngine(const OWElement* first, const OWElement* second)
{
    return first->GetCreationNumber() < second->GetCreationNumber();
}

OWEngine::OWEngine(ZEDrawManager* drawManager, OWSound* sound)
    : IEngineScript(this), mpDrawManager(drawManager), mpSound(sound)
{
    VMCore::InitializeExtensions();
    mpSnapshot = std::make_unique<ZEPictureSixteen>();
    // The grid comes before anything that holds a sprite: every sprite copies it when it is made.
    mpFastFindGrid = std::make_unique<OWFastFindGrid>();
    mpShortBriefings = std::make_unique<OWShortBriefings>(false);
    mpSequenceManager = std::make_unique<OWSequenceManager>();
    mpHikingGuide = std::make_unique<OWHikingGuide>();
    mpSelectionMark = std::make_unique<OWSelectionMark>();
    mpGroundMark = std::make_unique<OWGroundMark>();
    mpTitbits = std::make_unique<OWTitbits>();
    mpMissionStat = std::make_unique<OWMissionStat>();
    mpDynResources = std::make_unique<CResDescrManager>();

    mpResourceManager = ZEResourceManager::mpResourceManager;
    mpFrameHolder = OWFrameHolder::mpFrameHolder;
    gswTotalNumberOfSectors = 0;
    gulTotalNumberOfSightObstacles = 0;
    gulCreationCounter = 0;
    OWScript::mpEngine = this;

    const ZEGeoVector2D screen = ActiveScreenSize();
    mViewSize = ZEGeoVector2D(static_cast<float>(ZENarrow<uint16_t>(screen.x)),
                              static_cast<float>(ZENarrow<uint16_t>(screen.y)));
    if (mpDrawManager)
        muiViewSurface = mpDrawManager->CreateSurface(static_cast<uint16_t>(mViewSize.x),
                                                      static_cast<uint16_t>(mViewSize.y), kViewSurfaceFlags, false);
    if (mpSound)
        mpSound->SetListenPoint(mViewOrigin + (mViewSize + ZEGeoVector2D(0.0f, -kInterfaceBarHeight)) * 0.5f *
                                                  (1.0f / mfZoom),
                                mfZoom);

    FillScrollSpeeds(mafScrollSpeedsHorizontal);
    FillScrollSpeeds(mafScrollSpeedsVertical);
    mlistSelectedPCs.Destroy();

    if (mpFrameHolder)
        mpFrameHolder->mpDrawManager = mpDrawManager;
    mpEngine = this;
    OWElementActorNPC::SetUniversalFrameCounter(&mulFrame);
    OWElementActorAnimal::mpUniversalFrameCounter = &mulFrame;

    mpPathFinder = std::make_unique<OWPathFinder>();
    mpTrialProjectile = std::make_unique<OWElementProjectile>(OWobjectType::None, OWaction::None, nullptr);

    mpMessenger = OWMessenger::GetInstance();
    mpMessenger->Subscribe(this);

    mpShadowPolygon = std::make_unique<OWShadowPolygon>();
    mViewParameters.mDirection = ZEGeoVector2D(-1.0f, 0.0f);

    OWArtificialIntelligence::muwRedAlertSoldiers = 0;
    OWArtificialIntelligence::muwYellowAlertSoldiers = 0;
    OWArtificialIntelligence::muwGreenAlertSoldiers = 0;
}

OWEngine::~OWEngine()
{
    if (mpMessenger)
        mpMessenger->Unsubscribe(this);

    for (OWElement* element : marrayElements)
        delete element;
    marrayElements.Destroy();
    mpTrialProjectile.reset();
    OWElementObjectMaster::DeleteMasters();
    for (OWpathRequest* request : mlistFailedPathRequests)
        delete request;
    mlistFailedPathRequests.Destroy();

    if (mpDrawManager) {
        for (uint32_t surface : {muiZoomAnimationSurface, muiZoomFinalSurface})
            if (surface != 0 && surface != muiViewSurface)
                mpDrawManager->DeleteSurface(surface);
        for (uint32_t surface : {muiBackgroundSurface, muiMinimapSurface, muiViewSurface})
            if (surface != 0 && surface != ZEDrawManager::kNoSurface)
                mpDrawManager->DeleteSurface(surface);
    }

    mpEngine = nullptr;
    if (OWScript::mpEngine == this)
        OWScript::mpEngine = nullptr;
    mpPathFinder.reset();
    mpShadowPolygon.reset();
    OWScript::ClearLevelTables();
}

void OWEngine::Initialize()
{
    OWFastFindGrid::mpFastFindGrid->InitializeScriptSectorOccupants();
    if (gGlobalOptions.bScriptsEnabled) {
        IEngineScript::Initialize();
        OWElementScroll::InitializeAllScrolls();
    }
    mpMessenger->ForwardMessage(OWMessageSimple(OWsubTypeSimpleMessage::MSG_STATURE_CHANGED));
    PreloadAnimation();
    SortAnimations();
    OWArtificialIntelligence::InitAI();
    if (mpSound)
        mpSound->SetListenPoint(mViewOrigin + (mViewSize + ZEGeoVector2D(0.0f, -kInterfaceBarHeight)) * 0.5f *
                                                  (1.0f / mfZoom),
                                mfZoom);
}

void OWEngine::PreloadAnimation()
{
    for (OWElement* element : marrayElements)
        if (element && IsMapAnimation(element))
            element->mSprite.LoadFrameForCurrentRow();
}

bool OWEngine::LoadStaticElementFromResource()
{
    mpGroundMark->LoadFromResource();
    mpSelectionMark->LoadFromResource();
    mpTitbits->LoadFromResource();
    return true;
}

void OWEngine::InitializeElementSoundSources()
{
    for (OWElementMobile* cart : marrayMobiles)
        cart->InitializeSound();
}

void OWEngine::AddElement(OWElement* element, bool addToScript, bool addToElementList)
{
    if (addToElementList)
        marrayElements.InsertLast(element);
    if (addToScript)
        OWScript::AddElement(element);

    if (IsMapAnimation(element)) {
        auto* animation = static_cast<OWElementFX*>(element);
        if (KindBits(element, OWelementKindBits::kNPCMask) == static_cast<uint32_t>(OWelementKind::FX) &&
            element->mSprite.mpoint3DPosition.z == 0.0f)
            marrayBackgroundAnimations.InsertLast(animation);
        else if (animation->mOutline.Size() != 0)
            marrayAnimations.InsertLast(animation);
        else
            marrayNonAnimations.InsertLast(element);
        return;
    }

    marrayNonAnimations.InsertLast(element);
    if (KindBits(element, OWelementKindBits::kFamilyMask) == OWelementKindBits::kActorFamily) {
        auto* actor = static_cast<OWElementActor*>(element);
        marrayActors.InsertLast(actor);
        if (IsPC(element)) {
            auto* pc = static_cast<OWElementActorPC*>(element);
            marrayPCs.InsertLast(pc);
            marrayHumansByCamp[0].InsertLast(pc);
        } else if (IsNPC(element)) {
            auto* npc = static_cast<OWElementActorNPC*>(element);
            marrayNPCs.InsertLast(npc);
            if (IsSoldier(element)) {
                auto* soldier = static_cast<OWElementActorSoldier*>(element);
                marraySoldiers.InsertLast(soldier);
                const size_t camp = soldier->GetCamp() == 0 ? 0 : 1;
                marrayHumansByCamp[camp].InsertLast(soldier);
                marraySoldiersByCamp[camp].InsertLast(soldier);
            }
        }
    } else if (KindBits(element, OWelementKindBits::kFamilyMask) == OWelementKindBits::kMobileFamily) {
        auto* cart = static_cast<OWElementMobile*>(element);
        marrayMobiles.InsertLast(cart);
        for (OWElementFX* part : cart->marrayParts) {
            marrayElements.InsertLast(part);
            marrayNonAnimations.InsertLast(part);
        }
    }
}

bool OWEngine::RemoveElement(OWElement* element, bool removeFromScript, bool onlyDeactivate)
{
    element->SetActive(false);
    if (onlyDeactivate)
        return true;

    RemoveFirst(marrayElements, element);
    if (removeFromScript)
        OWScript::RemoveElement(element);

    // The drawing order and the pointer are rebuilt only later: what leaves the level leaves them now.
    RemoveFirst(marrayDisplayElements, element);
    if (mpFocusElement == element)
        mpFocusElement = nullptr;
    if (mpLastFocusElement == element)
        mpLastFocusElement = nullptr;

    if (IsMapAnimation(element)) {
        // Its height or its outline may have changed since it was filed: it leaves whichever list has it.
        auto* animation = static_cast<OWElementFX*>(element);
        if (!RemoveFirst(marrayBackgroundAnimations, animation) && !RemoveFirst(marrayAnimations, animation))
            RemoveFirst(marrayNonAnimations, element);
        return true;
    }

    RemoveFirst(marrayNonAnimations, element);
    if (KindBits(element, OWelementKindBits::kFamilyMask) == OWelementKindBits::kActorFamily) {
        RemoveFirst(marrayActors, static_cast<OWElementActor*>(element));
        if (IsPC(element)) {
            auto* pc = static_cast<OWElementActorPC*>(element);
            RemoveFirst(marrayPCs, pc);
            RemoveFirst(marrayHumansByCamp[0], static_cast<OWElementActorHuman*>(pc));
        } else if (IsNPC(element)) {
            RemoveFirst(marrayNPCs, static_cast<OWElementActorNPC*>(element));
            if (IsSoldier(element)) {
                auto* soldier = static_cast<OWElementActorSoldier*>(element);
                RemoveFirst(marraySoldiers, soldier);
                const size_t camp = soldier->GetCamp() == 0 ? 0 : 1;
                RemoveFirst(marrayHumansByCamp[camp], static_cast<OWElementActorHuman*>(soldier));
                RemoveFirst(marraySoldiersByCamp[camp], soldier);
            }
        }
    } else if (KindBits(element, OWelementKindBits::kFamilyMask) == OWelementKindBits::kMobileFamily) {
        auto* cart = static_cast<OWElementMobile*>(element);
        RemoveFirst(marrayMobiles, cart);
        for (OWElementFX* part : cart->marrayParts) {
            RemoveFirst(marrayNonAnimations, static_cast<OWElement*>(part));
            RemoveFirst(marrayElements, static_cast<OWElement*>(part));
        }
    }
    return true;
}

void OWEngine::RemovePC(OWPCDescription* description)
{
    OWElementActorPC* pc = GetPC(description);
    if (!pc)
        return;
    mpMessenger->ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_UNSELECT_CHARACTER, pc));
    pc->SetPlayable(false);
    mpMessenger->ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_DISABLE_CHARACTER, pc));
    RemoveElement(pc, false, true);
}

bool OWEngine::SortForEngine()
{
    std::sort(marrayElements.begin(), marrayElements.end(), PredHourglassEngine);
    return true;
}

OWElementActorPC* OWEngine::GetPC(const OWCharacterProfile* profile) const
{
    for (OWElementActorPC* pc : marrayPCs)
        if (pc->mpProfile == profile)
            return pc;
    ZEError(false, __FILE__, __LINE__, "ACHTUNG : PC for profile \"%s\" was not found !",
            profile ? profile->name.c_str() : "");
    return nullptr;
}

OWElementActorPC* OWEngine::GetPC(OWPCDescription* description) const
{
    for (OWElementActorPC* pc : marrayPCs)
        if (pc->mpDescription == description)
            return pc;
    ZEError(false, __FILE__, __LINE__, "ACHTUNG : PC for profile \"%s\" was not found !",
            description && description->mpProfile ? description->mpProfile->name.c_str() : "");
    return nullptr;
}

int OWEngine::GetState(OWstate state) const
{
    switch (state) {
    case OWstate::ZoomingIn: return mbZoomingIn ? 1 : 0;
    case OWstate::ZoomingOut: return mbZoomingOut ? 1 : 0;
    case OWstate::Reserved14: return mucState14;
    case OWstate::ShadowColour: return muwShadowColour;
    default: return 0;
    }
}

bool OWEngine::ChangeState(OWstate state)
{
    return state == OWstate::Reserved17;
}

void OWEngine::SetScriptGlobal(uint32_t index, int value)
{
    marrayScriptGlobals.Set(value, index);
}

int OWEngine::GetScriptGlobal(uint32_t index) const
{
    return marrayScriptGlobals.Get(index);
}

bool OWEngine::IsValidScriptGlobalID(uint32_t index) const
{
    return index < marrayScriptGlobals.Size();
}

void OWEngine::InitScriptGlobal(uint32_t index, int value)
{
    // A script's index is refused rather than trusted with the memory it would take.
    if (index >= kScriptGlobalLimit) {
        ZEError(false, __FILE__, __LINE__, "Script Error: Non-valid ID for script global");
        return;
    }
    if (index >= marrayScriptGlobals.Size()) {
        constexpr uint32_t kGrowth = 16;
        while (marrayScriptGlobals.Size() < index + kGrowth)
            marrayScriptGlobals.InsertLast(0);
    }
    marrayScriptGlobals.Set(value, index);
}

CResDescrManager::SResDescLevel* OWEngine::GetDynResources(uint32_t missionId)
{
    if (missionId == 0) {
        const OWMission* mission = OWCampaign::mpCampaign ? OWCampaign::mpCampaign->GetCurrentMission() : nullptr;
        missionId = mission && mission->mpProfile ? mission->mpProfile->id : 0;
    }
    if (!mpDynResources->GetLevel(missionId))
        LoadDynRes(missionId);
    return mpDynResources->GetLevel(missionId);
}

void OWEngine::LoadDynRes(uint32_t missionId)
{
    // The descriptions are read from the text folder. Without a folder to come back to, the game does
    // not leave the one it is in.
    char previous[kFolderBufferSize];
    const bool remembered = getcwd(previous, sizeof previous) != nullptr;
    bool moved = false;
    if (!remembered)
        ZEError(false, __FILE__, __LINE__, "Could not determine current working directory: %s\n",
                std::strerror(errno));
    else if (chdir(gGlobalOptions.strTextFolder.c_str()) != 0)
        ZEError(false, __FILE__, __LINE__, "Could not change the working directory to '%s': %s\n",
                gGlobalOptions.strTextFolder.c_str(), std::strerror(errno));
    else
        moved = true;

    if (!mpDynResources->Load(missionId))
        ZEError(false, __FILE__, __LINE__, "Warning: unable to load the resource description for the mission '%u'\n",
                static_cast<unsigned>(missionId));

    if (moved && chdir(previous) != 0)
        ZEError(false, __FILE__, __LINE__, "Could not change the working directory to '%s': %s\n", previous,
                std::strerror(errno));
}

bool OWEngine::LoadRestartSavegame()
{
    return true;
}
