// Loading a level from its two files: the proto-level file that every mission on the map shares and the
// mission file that places this mission's people and things on it. Both are streams of chunks read in
// the order they come; each chunk goes to the reader of its tag.
#include "game/level/OWEngine.h"

#include "game/actors/npc/OWElementActorCivilian.h"
#include "game/actors/npc/OWElementActorSoldier.h"
#include "game/actors/pc/OWElementActorPC.h"
#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/campaign/OWMissionStat.h"
#include "game/campaign/OWbeamMe.h"
#include "game/core/OWGlobalOptions.h"
#include "game/core/OWMessage.h"
#include "game/elements/OWElement.h"
#include "game/elements/OWElementBonus.h"
#include "game/elements/OWElementFX.h"
#include "game/elements/OWElementMobile.h"
#include "game/elements/OWElementScroll.h"
#include "game/elements/OWElementTarget.h"
#include "game/hud/OWLoadingScreen.h"
#include "game/loop/OWMessenger.h"
#include "game/map/OWFastFindGrid.h"
#include "game/map/OWLevelReferences.h"
#include "game/map/OWPatch.h"
#include "game/map/OWSector.h"
#include "game/map/OWSectorBuilding.h"
#include "game/map/OWSectorMotionArea.h"
#include "game/navigation/OWHikingGuide.h"
#include "game/navigation/OWPathFinder.h"
#include "game/profiles/OWCharacterProfile.h"
#include "game/profiles/OWMissionProfile.h"
#include "game/profiles/OWPlayerProfile.h"
#include "game/profiles/OWPlayerProfileManager.h"
#include "game/sight/OWShadowPolygon.h"
#include "game/sound/OWSound.h"
#include "game/sprites/OWFrameHolder.h"
#include "zelibng/base/ZEError.h"
#include "zelibng/base/ZENarrow.h"
#include "zelibng/files/ToolboxChunks.h"
#include "zelibng/files/ToolboxStrings.h"
#include "zelibng/files/ZEFile.h"
#include "zelibng/graphics/ZEDrawManager.h"

#include <string>
#include <vector>

namespace {

using OWLevelReferences::ReadChunkField;

// Each version is handed to Toolbox::ChunkStart together with its chunk's tag. This one serves the
// outermost chunk of both files.
constexpr unsigned kRootVersion = 2;
constexpr unsigned kHeaderVersion = 4;
constexpr unsigned kMiscVersion = 3;
constexpr unsigned kPatchesVersion = 3;
constexpr unsigned kAnimationsVersion = 2;
constexpr unsigned kMotionVersion = 2;
constexpr unsigned kActorsVersion = 3;
constexpr unsigned kCiviliansVersion = 3;
constexpr unsigned kSoldiersVersion = 4;
constexpr unsigned kSlotsVersion = 4;
constexpr unsigned kTargetsVersion = 5;
constexpr unsigned kRescuesVersion = 2;
constexpr unsigned kScrollsVersion = 4;
constexpr unsigned kBonusesVersion = 2;
constexpr unsigned kCartsVersion = 3;
constexpr unsigned kTenantsVersion = 3;

// The loading screen: the whole bar, and what the actor chunk adds over all its parts.
constexpr float kFullProgress = 80.0f;
constexpr float kActorsProgress = 20.0f;
// Entries of the loading screen's string table.
constexpr uint32_t kTextBackground = 7;
constexpr uint32_t kTextPatches = 8;
constexpr uint32_t kTextElements = 9;
constexpr uint32_t kTextMasks = 10;
constexpr uint32_t kTextMotion = 11;
constexpr uint32_t kTextSight = 12;
constexpr uint32_t kTextMisc = 13;
constexpr uint32_t kTextElevation = 14;
constexpr uint32_t kTextSound = 15;
constexpr uint32_t kTextMaterials = 16;
constexpr uint32_t kTextLifts = 17;
constexpr uint32_t kTextBuildings = 18;
constexpr uint32_t kTextScript = 20;
constexpr uint32_t kTextPaths = 27;
constexpr uint32_t kTextBonuses = 28;

// The slot's flags: one byte each, the lowest bit of each counts.
constexpr int kSlotFlagCount = 10;
// The grid's number for the default motion area, and a slot's material that stands for the level's.
constexpr uint16_t kNoIndex = 0xFFFF;
constexpr uint32_t kLastMaterial = 8;
// Ambiances and their blends: fog and night make their own colour set of the sprites.
constexpr uint32_t kAmbianceFog = 2;
// Ambiances are single bits, not running numbers, which the one-bit test in
// InitializeHeaderFromMissionStream depends on.
constexpr uint32_t kAmbianceNight = 4;
constexpr uint32_t kAmbianceLastCustom = 128;
constexpr uint16_t kFogViewRadius = 300;
constexpr uint16_t kClearViewRadius = 400;
constexpr uint16_t kFogBlend = 10;
constexpr uint16_t kFogAlternateBlend = 40;
constexpr uint16_t kOtherBlend = 40;
constexpr uint16_t kOtherAlternateBlend = 60;

// The text is passed as an argument to "%s", so a percent sign in it would not be taken for a
// format.
void Print(ZEDrawManager* drawManager, const char* line)
{
    if (drawManager)
        drawManager->PrintConsoleEx("%s", line);
}

// The amount is added to the bar, not set; passing 0 changes just the text.
void ShowProgress(uint32_t text, float progress)
{
    gLoadingScreen.mulText = text;
    gLoadingScreen.mfProgress += progress;
    gLoadingScreen.Refresh();
}

bool IsPlayable(const OWElementActorPC* pc)
{
    return pc->mbPlayable;
}

}   // namespace

// Builds the whole level in a fixed order: mission header, background, proto-level chunks, mission
// chunks, then the steps that need everything in place. Returns false when either file cannot be
// opened; other trouble goes through ZEError.
bool OWEngine::InitializeFromMission(OWMission* mission)
{
    marrayScriptGlobals.Destroy();
    const OWMissionProfile* profile = mission->mpProfile;
    msMissionName = profile->missionFile;
    msLevelName = profile->levelName;

    ZEFile proto;
    const std::string protoPath = gGlobalOptions.strLevelsFolder + "/" + msLevelName + ".owp";
    if (proto.Open(protoPath, ZEfileMode::Read) != ZEFile::kNoError) {
        ZEError(true, __FILE__, __LINE__, "STRENGSTENS UNTERSAGT : Unable to open proto-level file !");
        return false;
    }
    // Opens the chunk that encloses the whole file. Its ChunkEnd comes after both loops, once all
    // inner chunks have been read.
    Toolbox::ChunkStart(proto, "MEUH", kRootVersion);

    ZEFile missionFile;
    const std::string missionPath = gGlobalOptions.strLevelsFolder + "/" + msMissionName + ".owm";
    if (missionFile.Open(missionPath, ZEfileMode::Read) != ZEFile::kNoError) {
        ZEError(true, __FILE__, __LINE__, "STRENGSTENS UNTERSAGT : Unable to open mission file !");
        return false;
    }
    Toolbox::ChunkStart(missionFile, "DUTY", kRootVersion);

    CreateMasters();

    std::string background;
    uint32_t levelId = 0;
    // The header is read ahead of the proto-level chunks although it stands in the mission file,
    // because the ambiance, the level number and the background's name are needed from here on.
    InitializeHeaderFromMissionStream(missionFile, mission, levelId, background);

    // The loading screen's "level number" is the ambiance bit: a level's own pictures stand in the folder
    // of its ambiance (01 day, 02 fog, 04 night ...).
    gLoadingScreen.Initialize(mission, muiAmbiance, kFullProgress);
    Print(mpDrawManager, "Loading background");
    ShowProgress(kTextBackground, 0.0f);
    // Must precede the chunk loops: it sizes the fast-find grid from the map picture, and the
    // readers below fill that grid.
    InitializeBackgroundFromMapFile(background);
    if (mpDrawManager) {
        // Fog and night have a shadow colour of their own; the day, the attack and the custom
        // ambiances share the last one.
        if (muiAmbiance == kAmbianceFog)
            muwShadowColour = mpDrawManager->CreateColor(85, 77, 90);
        else if (muiAmbiance == kAmbianceNight)
            muwShadowColour = mpDrawManager->CreateColor(0, 0, 0);
        else
            muwShadowColour = mpDrawManager->CreateColor(45, 45, 35);
    }

    OWFastFindGrid* grid = mpFastFindGrid.get();
    // The loop ends when the position reaches the file's size, so each branch has to read or skip
    // its chunk entirely. One left half read would make the next tag come from the middle of its
    // data.
    while (proto.GetPosition() < proto.GetSize()) {
        const std::string tag = Toolbox::GetNextChunk(proto);
        if (tag == "SPOK") {
            Print(mpDrawManager, "Loading misc info from file");
            ShowProgress(kTextMisc, 1.0f);
            InitializeMiscFromProtoStream(proto, levelId);
        } else if (tag == "BGND") {
            // The picture has already been loaded under the name in the mission header, so this
            // chunk is passed over.
            Toolbox::SkipChunk(proto);
        } else if (tag == "TUPO") {
            Print(mpDrawManager, "Loading background patch");
            ShowProgress(kTextPatches, 1.0f);
            InitializePatchFromProtoStream(proto, true);
        } else if (tag == "FLIM") {
            Print(mpDrawManager, "Loading elements");
            ShowProgress(kTextElements, 1.0f);
            InitializeAnimationFromProtoStream(proto);
        } else if (tag == "FACE") {
            Print(mpDrawManager, "Loading mask and sector info from file");
            ShowProgress(kTextMasks, 1.0f);
            grid->InitializeMaskFromProtoStream(proto);
        } else if (tag == "STAT") {
            Print(mpDrawManager, "Loading motion info from file");
            ShowProgress(kTextMotion, 10.0f);
            InitializeMotionFromProtoStream(proto);
        } else if (tag == "WOAW") {
            Print(mpDrawManager, "Loading sight info from file");
            ShowProgress(kTextSight, 1.0f);
            grid->InitializeSightObstaclesFromProtoStream(proto);
        } else if (tag == "007 ") {
            Print(mpDrawManager, "Loading bond info from file");
            ShowProgress(kTextElevation, 1.0f);
            grid->InitializeElevationLinesFromProtoStream(proto);
        } else if (tag == "LOUD") {
            Print(mpDrawManager, "Loading sound sources data from file");
            ShowProgress(kTextSound, 1.0f);
            // Without sound the chunk must still be skipped, or the stream would stay where it is.
            if (mpSound)
                mpSound->InitializeSoundSourcesFromProtoStream(proto, muiAmbiance);
            else
                Toolbox::SkipChunk(proto);
        } else if (tag == "TEXT") {
            Print(mpDrawManager, "Loading material from file");
            ShowProgress(kTextMaterials, 1.0f);
            grid->InitializeMaterialSectorsFromProtoStream(proto);
        } else if (tag == " AZ ") {
            Print(mpDrawManager, "Loading lifts from file");
            ShowProgress(kTextLifts, 1.0f);
            grid->InitializeLiftsFromProtoStream(proto);
        } else if (tag == "FARM") {
            Print(mpDrawManager, "Loading buildings from file");
            ShowProgress(kTextBuildings, 1.0f);
            grid->InitializeBuildingsFromProtoStream(proto);
        } else if (tag == "DARK") {
            ShowProgress(kTextMaterials, 1.0f);
            grid->InitializeLightSectorsFromProtoStream(proto);
        } else if (tag == "PPPP") {
            ShowProgress(kTextLifts, 1.0f);
            grid->InitializeJumpStuffFromProtoStream(proto);
        } else {
            // An unknown tag is reported and stepped over, so it does not stop the level from
            // loading.
            ZEError(false, __FILE__, __LINE__, "ACHTUNG : Unknown chunk %s skipped in proto-level file",
                    tag.c_str());
            Toolbox::SkipChunk(proto);
        }
    }

    // Filled by the slot chunks during the loop and used afterwards by PopulateBeamMes, when the
    // grid is complete.
    std::vector<OWbeamMe> slots;
    // Runs after the proto-level loop because mission readers use its results: a slot, for
    // instance, is checked against the grid's sectors and may take the level's default material.
    while (missionFile.GetPosition() < missionFile.GetSize()) {
        const std::string tag = Toolbox::GetNextChunk(missionFile);
        if (tag == "BOYZ") {
            ShowProgress(kTextElements, 0.0f);
            InitializeActorsFromMissionStream(missionFile, slots);
        } else if (tag == "SKRO") {
            InitializeScrollsFromMissionStream(missionFile);
        } else if (tag == "RAIL") {
            ShowProgress(kTextPaths, 1.0f);
            mpHikingGuide->LoadAllPathesFromMissionStream(missionFile);
        } else if (tag == "ZORG") {
            ShowProgress(kTextBonuses, 1.0f);
            InitializeBonusFromMissionStream(missionFile);
        } else if (tag == "HIRN") {
            ShowProgress(kTextPaths, 1.0f);
            grid->InitializeTacticalInfosFromMissionStream(missionFile);
        } else if (tag == "TING") {
            ShowProgress(kTextElements, 1.0f);
            InitializeMobileElementsFromProtoStream(missionFile);
        } else if (tag == "GULP") {
            ShowProgress(kTextScript, 1.0f);
            grid->InitializeScriptStuffFromMissionStream(missionFile);
        } else if (tag == "POUF" || tag == "TUPO") {
            // A proto-level patch chunk in a mission file is a damaged file: the reader refuses its tag.
            Print(mpDrawManager, "Loading background patch");
            ShowProgress(kTextPatches, 1.0f);
            InitializePatchFromProtoStream(missionFile, false);
        } else if (tag == "CAVE") {
            Print(mpDrawManager, "Loading building tenants");
            ShowProgress(kTextElements, 1.0f);
            InitializeBuildingTenantsFromMissionStream(missionFile);
        } else {
            ZEError(false, __FILE__, __LINE__, "ACHTUNG : Unknown chunk %s skipped in mission file",
                    tag.c_str());
            Toolbox::SkipChunk(missionFile);
        }
    }

    // The enclosing chunks are closed before their files, since ChunkEnd still works on the open
    // stream.
    Toolbox::ChunkEnd(missionFile);
    Toolbox::ChunkEnd(proto);
    missionFile.Close();
    proto.Close();

    // Comes once both files have filled the grid, and before the characters are placed and the
    // positions are tested against it.
    grid->Finalize();
    PopulateBeamMes(slots);
    OWPathFinder::Initialize();
    // Follows PopulateBeamMes, so the player characters already have their entries among the
    // script's elements when the startup script is bound.
    if (gGlobalOptions.bScriptsEnabled && !Bind("StartUp"))
        ZEError(true, __FILE__, __LINE__,
                "AUF WIEDERSEHEN : Structural error in OWD, a Level is missing its startup script.");

    for (OWElementActor* actor : marrayActors) {
        const uint16_t layer = actor->mSprite.muwLayer;
        const ZEGeoPoint2D& place = actor->mSprite.mpointMapPosition;
        // A wrong layer is raised with the error flag set, an obstacle underfoot without it. The
        // else keeps an actor on a wrong layer out of the obstacle test, which takes the layer as
        // an argument.
        if (layer > grid->muwLayerCount)
            ZEError(true, __FILE__, __LINE__,
                    "AUF WIEDERSEHEN : Character at (%f,%f) lying on wrong layer (%d) !",
                    static_cast<double>(place.x), static_cast<double>(place.y), static_cast<int>(layer));
        else if (!grid->IsPositionAutorized(actor->mSprite.GetMoveBoxMap(), layer))
            ZEError(false, __FILE__, __LINE__, "VERBOTEN : Character at (%f,%f) lying in an obstacle !",
                    static_cast<double>(place.x), static_cast<double>(place.y));
    }

    // With no active player the default configuration is used, so the elements below are
    // configured either way.
    OWPlayerProfile* player = OWPlayerProfileManager::mInstance.GetActiveProfile();
    const OWGraphicConfig config = player ? player->GetGraphicConfig() : OWGraphicConfig();
    for (OWElement* element : marrayElements) {
        element->mSprite.ComputePositionAll();
        element->mSprite.ComputeDisplayOrder(nullptr, true);
        element->SetGraphicConfig(config);
    }
    // Once every element stands where it belongs, each takes the configuration once more.
    for (OWElement* element : marrayElements)
        element->SetGraphicConfig(config);

    mpShadowPolygon->Initialize(config.PatternsViewFields(), ZENarrow<uint16_t>(config.GetScreenSize().x),
                                ZENarrow<uint16_t>(config.GetScreenSize().y));

    // Keeps just the colour set that this ambiance needs: fog drops the night set and builds its
    // own, night does the reverse, and the others drop both. The blend opacities are set in every
    // branch, so none is left over from the level before.
    if (OWFrameHolder* holder = OWFrameHolder::mpFrameHolder) {
        if (muiAmbiance == kAmbianceFog) {
            holder->DropDictionary(OWSpriteVariant::Night);
            holder->GenerateFogDictionarySet();
            holder->muwBlendOpacity = kFogBlend;
            holder->muwAlternateBlendOpacity = kFogAlternateBlend;
        } else if (muiAmbiance == kAmbianceNight) {
            holder->DropDictionary(OWSpriteVariant::Fog);
            holder->GenerateNightDictionarySet();
            holder->muwBlendOpacity = kOtherBlend;
            holder->muwAlternateBlendOpacity = kOtherAlternateBlend;
        } else {
            holder->DropDictionary(OWSpriteVariant::Night);
            holder->DropDictionary(OWSpriteVariant::Fog);
            holder->muwBlendOpacity = kOtherBlend;
            holder->muwAlternateBlendOpacity = kOtherAlternateBlend;
        }
        holder->ApplyTovikLaw();
    }

    // Set outright instead of added, so the bar ends at 80 whatever chunks the two files happened
    // to contain.
    gLoadingScreen.mfProgress = kFullProgress;
    gLoadingScreen.Refresh();
    gLoadingScreen.Close();

    // The start goes to the character of the highest precedence; the first of equals wins.
    OWElementActorPC* first = nullptr;
    // Characters that are not playable or have no profile are passed over. The strict comparison
    // keeps the earlier of two equals: with priorities 3, 5 and 5 the second character is chosen.
    for (OWElementActorPC* pc : marrayPCs) {
        if (!IsPlayable(pc) || !pc->mpProfile)
            continue;
        if (!first || pc->mpProfile->priority > first->mpProfile->priority)
            first = pc;
    }
    // With no playable character the view is not centred and nobody is selected, yet the level
    // still counts as loaded.
    if (first) {
        CenterOn(first->mSprite.mpointMapPosition);
        mpMessenger->ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_SELECT_CHARACTER, first));
    }
    return true;
}

// Reads the fields in the order they stand in the chunk, then derives the view radius from the
// ambiance. levelId is handed back so that InitializeMiscFromProtoStream can compare it with the
// proto-level's own.
void OWEngine::InitializeHeaderFromMissionStream(ZEFile& file, OWMission* mission, uint32_t& levelId,
                                                 std::string& background)
{
    Toolbox::ChunkStart(file, "FOOT", kHeaderVersion);
    levelId = ReadChunkField<uint32_t>(file, "FOOT");
    muiAmbiance = ReadChunkField<uint32_t>(file, "FOOT");
    if (!Toolbox::SerializeString(file, background))
        OWLevelReferences::ReportTruncatedChunk("FOOT");
    // The value is not used, but it has to be read to bring the stream to the end of the chunk.
    ReadChunkField<uint32_t>(file, "FOOT");
    Toolbox::ChunkEnd(file);

    // A single bit has nothing in common with the number below it: 4 & 3 is 0, while the mixture 6
    // gives 6 & 5 = 4. Zero would pass that test too, hence the first condition.
    const bool oneAmbiance = muiAmbiance != 0 && (muiAmbiance & (muiAmbiance - 1)) == 0;
    // Fog and night see 300, the other single ambiances up to 128 see 400. For a mixture, or a bit
    // beyond 128, the radius keeps the value it had.
    if (muiAmbiance == kAmbianceFog || muiAmbiance == kAmbianceNight)
        muwViewRadius = kFogViewRadius;
    else if (oneAmbiance && muiAmbiance <= kAmbianceLastCustom)
        muwViewRadius = kClearViewRadius;
    LoadDynRes(mission->mpProfile->id);
}

// Brings the campaign's characters into the level and gives each slot its place in the script's
// element list. Slot k lies k entries after muiFirstSlotScriptIndex.
void OWEngine::PopulateBeamMes(std::vector<OWbeamMe>& slots)
{
    // Both marks are taken before the campaign adds anybody; taken later, they would no longer
    // point at the first slot and the first new character.
    muiFirstSlotScriptIndex = OWScript::marrayElementsScript.Size();
    mulFirstPCCreationNumber = gulCreationCounter;

    // The campaign appends straight to marrayElements, so the newcomers are the entries from the
    // old size up to the new one. Growing from 120 to 124 means entries 120 to 123.
    const unsigned int before = marrayElements.Size();
    if (OWCampaign::mpCampaign)
        OWCampaign::mpCampaign->AddPlayableCharactersForThisLevel(marrayElements, slots);
    const unsigned int after = marrayElements.Size();
    // Files them by kind only: they already stand in marrayElements, and their script entries
    // follow below in the order of the slots.
    for (unsigned int i = before; i < after; ++i)
        AddElement(marrayElements.Get(i), false, false);

    // Adds one entry per slot, null for a slot nobody took. With characters in slots 0 and 2 of
    // three, the entries are the first, null and the second; leaving the gap out would shift slot
    // 2 to the wrong index.
    for (uint32_t k = 0; k < muiBeamMeCount; ++k) {
        OWElementActorPC* inSlot = nullptr;
        for (OWElementActorPC* pc : marrayPCs) {
            if (pc->muwBeamMeIndex == k) {
                inSlot = pc;
                break;
            }
        }
        OWScript::AddElement(inSlot);
    }
}

// A level number that differs from the mission's is reported, and loading goes on.
void OWEngine::InitializeMiscFromProtoStream(ZEFile& file, uint32_t levelId)
{
    Toolbox::ChunkStart(file, "SPOK", kMiscVersion);
    const auto id = ReadChunkField<uint32_t>(file, "SPOK");
    if (id != levelId)
        ZEError(false, __FILE__, __LINE__,
                "ACHTUNG : Proto-level and mission do not match (This may cause crashes) !");
    mbForestLevel = ReadChunkField<uint8_t>(file, "SPOK") != 0;
    // InitializeBeamMeFromMissionStream falls back on this material, so the chunk has to be read
    // before the mission's slots.
    mpFastFindGrid->mDefaultMaterial = static_cast<OWmaterial>(ReadChunkField<uint32_t>(file, "SPOK"));
    Toolbox::ChunkEnd(file);
}

// Both files use the same layout under different tags, and the flag picks the tag that ChunkStart
// is given.
void OWEngine::InitializePatchFromProtoStream(ZEFile& file, bool proto)
{
    const char* tag = proto ? "TUPO" : "POUF";
    Toolbox::ChunkStart(file, tag, kPatchesVersion);
    const auto count = ReadChunkField<uint16_t>(file, tag);
    for (uint16_t i = 0; i < count; ++i) {
        auto* patch = new OWPatch;
        patch->InitializeFromProtoStream(file, mpFastFindGrid.get());
        mpFastFindGrid->AddPatch(patch, patch->muwLayer, true);
        // A patch may bring an effect of its own, which becomes an ordinary element of the level
        // and takes an index in marrayElements.
        if (patch->mpEffect)
            AddElement(patch->mpEffect, true, true);
    }
    Toolbox::ChunkEnd(file);
}

void OWEngine::InitializeAnimationFromProtoStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "FLIM", kAnimationsVersion);
    const auto count = ReadChunkField<uint16_t>(file, "FLIM");
    for (uint16_t i = 0; i < count; ++i) {
        auto* animation = new OWElementFX(OWelementKind::FX);
        animation->InitializeFromProtoStream(file);
        animation->muwRecordCode = OWrecordCode::FX;
        // Filed only after its data has been read, because AddElement chooses the list from the
        // height and the outline.
        AddElement(animation, true, true);
    }
    Toolbox::ChunkEnd(file);
}

// One chunk holds two parts, the motion obstacles and then the path finder's graph. They share the
// stream, so their order is fixed.
void OWEngine::InitializeMotionFromProtoStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "STAT", kMotionVersion);
    mpFastFindGrid->InitializeMotionObstaclesFromProtoStream(file, mpPathFinder.get());
    OWPathFinder::InitializeGraphFromProtoStream(file);
    Toolbox::ChunkEnd(file);
}

// A container of smaller chunks: the count is the number of sub-chunks, not of characters, and
// each reader takes its own count from inside.
void OWEngine::InitializeActorsFromMissionStream(ZEFile& file, std::vector<OWbeamMe>& slots)
{
    Toolbox::ChunkStart(file, "BOYZ", kActorsVersion);
    const auto count = ReadChunkField<uint16_t>(file, "BOYZ");
    for (uint16_t i = 0; i < count; ++i) {
        // The 20 points of this chunk are split evenly: five sub-chunks add 4 each. A count of 0
        // never reaches the division.
        ShowProgress(kTextElements, kActorsProgress / static_cast<float>(count));
        const std::string tag = Toolbox::GetNextChunk(file);
        if (tag == "OILE")
            InitializeCiviliansFromMissionStream(file);
        else if (tag == "BORG")
            InitializeSoldiersFromMissionStream(file);
        else if (tag == "SCOT")
            InitializeBeamMeFromMissionStream(file, slots);
        else if (tag == "BOOM")
            InitializeTargetFromMissionStream(file);
        else if (tag == "TOTO")
            InitializePCToRescueFromMissionStream(file);
        else if (tag == "MEOW") {
            // This tag is known but has no reader, so it is skipped with a notice, whereas any
            // other tag is raised with the error flag set.
            ZEError(false, __FILE__, __LINE__, "ACHTUNG : Unimplemented chunk %s skipped", tag.c_str());
            Toolbox::SkipChunk(file);
        } else
            ZEError(true, __FILE__, __LINE__, "Unknow sub chunk %s in actor chunk", tag.c_str());
    }
    Toolbox::ChunkEnd(file);
}

void OWEngine::InitializeCiviliansFromMissionStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "OILE", kCiviliansVersion);
    const auto count = ReadChunkField<uint16_t>(file, "OILE");
    for (uint16_t i = 0; i < count; ++i) {
        auto* civilian = new OWElementActorCivilian(false, nullptr);
        civilian->InitializeFromMissionStream(file);
        // Civilians and soldiers add to the same total of carried money, and both go through
        // AddMoney rather than a plain sum.
        mpMissionStat->mlCarriedMoney =
            OWMissionStat::AddMoney(mpMissionStat->mlCarriedMoney, civilian->mulMoney);
        // The civilian is complete by now, as AddElement requires; it also receives its script
        // entry here.
        AddElement(civilian, true, true);
    }
    Toolbox::ChunkEnd(file);
}

void OWEngine::InitializeSoldiersFromMissionStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "BORG", kSoldiersVersion);
    const auto count = ReadChunkField<uint16_t>(file, "BORG");
    for (uint16_t i = 0; i < count; ++i) {
        auto* soldier = new OWElementActorSoldier(false, nullptr);
        soldier->InitializeFromMissionStream(file);
        AddElement(soldier, true, true);
        mpMissionStat->mlCarriedMoney =
            OWMissionStat::AddMoney(mpMissionStat->mlCarriedMoney, soldier->mulMoney);
        // Only soldiers of camp 1 are counted, though all are filed and all add their money.
        if (soldier->GetCamp() == 1)
            ++mpMissionStat->mlSoldiers;
    }
    Toolbox::ChunkEnd(file);
}

// Reads the places where the campaign's characters can start. No element is created here; the
// slots are collected for PopulateBeamMes, and the grid must already hold its sectors and default
// material.
void OWEngine::InitializeBeamMeFromMissionStream(ZEFile& file, std::vector<OWbeamMe>& slots)
{
    Toolbox::ChunkStart(file, "SCOT", kSlotsVersion);
    const auto count = ReadChunkField<uint16_t>(file, "SCOT");
    const OWFastFindGrid* grid = mpFastFindGrid.get();
    for (uint16_t i = 0; i < count; ++i) {
        OWbeamMe slot;
        const auto x = ReadChunkField<uint16_t>(file, "SCOT");
        const auto y = ReadChunkField<uint16_t>(file, "SCOT");
        slot.mPosition = ZEGeoPoint2D(static_cast<float>(x), static_cast<float>(y));
        // Stored as 32 bits in the file and kept as 16; the read must take the full width to stay
        // in step.
        slot.muwDirection = static_cast<uint16_t>(ReadChunkField<uint32_t>(file, "SCOT"));
        slot.mulAnimation = static_cast<OWanimation>(ReadChunkField<uint32_t>(file, "SCOT"));
        slot.muwProjectionArea = ReadChunkField<uint16_t>(file, "SCOT");
        slot.muwSector = ReadChunkField<uint16_t>(file, "SCOT");
        slot.muwLayer = ReadChunkField<uint16_t>(file, "SCOT");
        const auto material = ReadChunkField<uint32_t>(file, "SCOT");
        // Materials 0 to 8 are taken as they are; 9 or more stands for the level's default.
        slot.mucMaterial = static_cast<uint8_t>(
            material > kLastMaterial ? static_cast<uint32_t>(grid->mDefaultMaterial) : material);
        uint16_t flags = 0;
        // Gathers ten bytes into one set of bits, the first byte becoming bit 0: bytes 1, 0, 1 and
        // then zeros give 5. Every byte is read even when its flag is clear.
        for (int bit = 0; bit < kSlotFlagCount; ++bit)
            if ((ReadChunkField<uint8_t>(file, "SCOT") & 1) != 0)
                flags = static_cast<uint16_t>(flags | (1u << bit));
        slot.mAbilities = ZEFlags<OWbeamMeAbility>::FromBits(flags);
        // A byte says whether a script class follows. The && reads the string only in that case;
        // without it the following fields would be swallowed as text.
        if (ReadChunkField<uint8_t>(file, "SCOT") != 0 && !Toolbox::SerializeString(file, slot.msScriptClass))
            OWLevelReferences::ReportTruncatedChunk("SCOT");
        slot.mRequiredHero = static_cast<OWbeamMeHero>(ReadChunkField<uint8_t>(file, "SCOT"));
        slot.muwSlotNumber = i;

        const auto fx = static_cast<double>(slot.mPosition.x);
        const auto fy = static_cast<double>(slot.mPosition.y);
        if (slot.muwLayer > grid->muwLayerCount)
            ZEError(true, __FILE__, __LINE__,
                    "AUF WIEDERSEHEN : Beam-me at (%f,%f) lying on wrong layer (%d) !", fx, fy,
                    static_cast<int>(slot.muwLayer));
        // The indexes name entries of the grid's tables; one that names none is a damaged file.
        const OWSector* sector = nullptr;
        // 0xFFFF selects the default motion area and is tested first, as it is no table index. Any
        // other index beyond the table leaves the sector null, which the test below raises
        // together with a sector that is no motion area.
        if (slot.muwSector == kNoIndex)
            sector = grid->mpDefaultMotionArea;
        else if (slot.muwSector < grid->marraySectors.Size())
            sector = grid->marraySectors.Get(slot.muwSector);
        if (!sector || !sector->IsMotionArea())
            ZEError(true, __FILE__, __LINE__,
                    "AUF WIEDERSEHEN : Beam-me at (%f,%f) lying on wrong sector (%d) !", fx, fy,
                    static_cast<int>(slot.muwSector));
        // The projection area is kept as it stands: the character placed in the slot looks it up among
        // the sight obstacles and stands on none when the level has no such obstacle.
        slots.push_back(slot);
    }
    // PopulateBeamMes goes by this count when it gives each slot a script entry.
    muiBeamMeCount = static_cast<uint32_t>(slots.size());
    Toolbox::ChunkEnd(file);
}

void OWEngine::InitializeTargetFromMissionStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "BOOM", kTargetsVersion);
    const auto count = ReadChunkField<uint16_t>(file, "BOOM");
    for (uint16_t i = 0; i < count; ++i) {
        auto* target = new OWElementTarget;
        target->InitializeFromMissionStream(file);
        AddElement(target, true, true);
    }
    Toolbox::ChunkEnd(file);
}

// These characters are in the level from the start but cannot be played yet. They are filed before
// the message names them, and the choice of the first character skips anyone not playable.
void OWEngine::InitializePCToRescueFromMissionStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "TOTO", kRescuesVersion);
    const auto count = ReadChunkField<uint16_t>(file, "TOTO");
    for (uint16_t i = 0; i < count; ++i) {
        OWElementActorPC* pc = OWElementActorPC::CreatePCFromMissionStream(file);
        AddElement(pc, true, true);
        pc->SetPlayable(false);
        mpMessenger->ForwardMessage(OWMessagePC(OWsubTypePCMessage::MSG_DISABLE_CHARACTER, pc));
    }
    Toolbox::ChunkEnd(file);
}

void OWEngine::InitializeScrollsFromMissionStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "SKRO", kScrollsVersion);
    const auto count = ReadChunkField<uint16_t>(file, "SKRO");
    for (uint16_t i = 0; i < count; ++i) {
        auto* scroll = new OWElementScroll;
        scroll->InitializeFromMissionStream(file);
        AddElement(scroll, true, true);
    }
    Toolbox::ChunkEnd(file);
}

void OWEngine::InitializeBonusFromMissionStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "ZORG", kBonusesVersion);
    const auto count = ReadChunkField<uint16_t>(file, "ZORG");
    for (uint16_t i = 0; i < count; ++i) {
        // The factory creates the bonus from the stream, so its object type is known only after
        // this call.
        OWElementBonus* bonus = OWElementBonus::CreateBonusFromMissionStream(file);
        AddElement(bonus, true, true);
        // Only ransom adds to the bonus money; the quantity of other bonuses is left out of the
        // statistics.
        if (bonus->GetObjectType() == OWobjectType::BonusRansom)
            mpMissionStat->mlBonusMoney =
                OWMissionStat::AddMoney(mpMissionStat->mlBonusMoney, bonus->muwQuantity);
    }
    Toolbox::ChunkEnd(file);
}

void OWEngine::InitializeMobileElementsFromProtoStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "TING", kCartsVersion);
    const auto count = ReadChunkField<uint16_t>(file, "TING");
    for (uint16_t i = 0; i < count; ++i) {
        auto* cart = new OWElementMobile;
        cart->InitializeFromMissionStream(file);
        // The cart must have its parts by now, because AddElement files them along with it.
        AddElement(cart, true, true);
    }
    Toolbox::ChunkEnd(file);
}

// Puts humans into buildings. The entries carry no building number: the first belongs to building
// 0, the next to building 1, and so on in the grid's order.
void OWEngine::InitializeBuildingTenantsFromMissionStream(ZEFile& file)
{
    Toolbox::ChunkStart(file, "CAVE", kTenantsVersion);
    const auto buildings = ReadChunkField<uint16_t>(file, "CAVE");
    for (uint16_t b = 0; b < buildings; ++b) {
        // A building or an element that the level does not have takes nobody; its entry is read past.
        OWSectorBuilding* building =
            b < mpFastFindGrid->marrayBuildings.Size() ? mpFastFindGrid->marrayBuildings.Get(b) : nullptr;
        const auto tenants = ReadChunkField<uint16_t>(file, "CAVE");
        for (uint16_t t = 0; t < tenants; ++t) {
            // An index into marrayElements as filled so far, counting animations, patch effects
            // and cart parts too. If 30 elements came from the proto-level file, the mission's
            // first has index 30, so changing the order in which elements are filed would put the
            // wrong ones inside.
            const auto index = ReadChunkField<uint16_t>(file, "CAVE");
            OWElement* element = index < marrayElements.Size() ? marrayElements.Get(index) : nullptr;
            // The kind is tested before the cast to OWElementActor, since the index could just as
            // well name an animation or a bonus.
            if (building && element &&
                (static_cast<uint32_t>(element->GetKind()) & OWelementKindBits::kHumanMask) ==
                    OWelementKindBits::kHumanValue)
                building->InitOccupant(static_cast<OWElementActor*>(element));
            else
                ZEError(false, __FILE__, __LINE__, "VERBOTEN : A building occupant is not a human !");
        }
        // Read even when the building does not exist, because the next building's entry starts
        // right after it.
        const auto flag = ReadChunkField<uint8_t>(file, "CAVE");
        if (building)
            building->mbTenants = flag != 0;
    }
    Toolbox::ChunkEnd(file);
}
