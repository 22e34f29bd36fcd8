// The level engine's life: what it is made with, what it tears down, the lists by kind through which
// the rest of the game reaches the elements, the state queries, the script globals and the mission's
// text descriptions.
#include "game/level/OWEngine.h"
#include "game/actors/combat/OWSword.h"

#include "game/elements/OWElement.h"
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

namespace {

// The off-screen view surface is made with this surface flag.
constexpr uint32_t kViewSurfaceFlags = 2;
// The working folder is remembered in a buffer of this size while a description is read.
constexpr size_t kFolderBufferSize = 512;
// The first speed of a scroll ramp, how it grows each step, and where it stops growing.
constexpr float kFirstScrollSpeed = 6.0f;
constexpr float kScrollSpeedGrowth = 1.05f;
constexpr float kLastScrollSpeed = 31.0f;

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
    OWScript::RegisterSerializers();

    const ZEGeoVector2D screen = ActiveScreenSize();
    mViewSize = ZEGeoVector2D(static_cast<float>(ZENarrow<uint16_t>(screen.x)),
                              static_cast<float>(ZENarrow<uint16_t>(screen.y)));
    if (mpDrawManager)
        muiViewSurface = mpDrawManager->CreateSurface(
            static_cast<uint16_t>(mViewSize.x), static_cast<uint16_t>(mViewSize.y), kViewSurfaceFlags, false);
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
        // An engine that ends before its level's pictures were made still holds 0 for them, the screen's
        // own id: deleting it is the draw manager's fatal report, so the engine's end would end the
        // program. A creation that failed left kNoSurface, which holds nothing to delete.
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
    OWArtificialIntelligence::EndOfLevel();
}

void OWEngine::Initialize()
{
    OWFastFindGrid::mpFastFindGrid->InitializeScriptSectorOccupants();
    OWScript::NumberFixedObjects();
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
        if (element && IsFX(element->GetKind()))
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
        const OWMission* mission =
            OWCampaign::mpCampaign ? OWCampaign::mpCampaign->GetCurrentMission() : nullptr;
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
        ZEError(false, __FILE__, __LINE__,
                "Warning: unable to load the resource description for the mission '%u'\n",
                static_cast<unsigned>(missionId));

    if (moved && chdir(previous) != 0)
        ZEError(false, __FILE__, __LINE__, "Could not change the working directory to '%s': %s\n", previous,
                std::strerror(errno));
}

bool OWEngine::LoadRestartSavegame()
{
    return true;
}
