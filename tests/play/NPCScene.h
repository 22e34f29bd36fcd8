// A walled yard for the NPCs' scenarios: a stone wall stands across its middle, and each scenario's
// mission places the guards, the townspeople and the gang on it. The player's hands are the game's own:
// a portrait key chooses a character, an action key its action, and a click on the map or on someone
// orders it.
#pragma once

#include "play/Scenario.h"

#include "game/core/OWPointerVocabulary.h"

#include "sampledata/level/SDMissionFile.h"

#include <initializer_list>
#include <string>
#include <vector>

class OWElementActorCivilian;
class OWElementActorNPC;
class OWElementActorPC;
class OWElementActorSoldier;
struct OWPCDescription;
class SDLevel;

class NPCScene : public Scenario
{
public:
    static constexpr const char* kLevelName = "NPCYard";
    static constexpr uint32_t kLevelId = 0x4E50;
    static constexpr int16_t kWidth = 1000;
    static constexpr int16_t kHeight = 700;
    // The wall across the yard, from north to south.
    static constexpr int16_t kWallLeft = 420;
    static constexpr int16_t kWallRight = 460;
    static constexpr int16_t kWallTop = 250;
    static constexpr int16_t kWallBottom = 450;
    // Rows of the sample tables.
    static constexpr uint32_t kGuardRow = 0;
    static constexpr uint32_t kLordRow = 6;   // a soldier who is a VIP
    static constexpr uint32_t kTownswomanRow = 1;
    static constexpr uint32_t kBeggarRow = 4;
    static constexpr uint32_t kTownsmanRow = 6;   // the one of the other camp
    // Facings, in sixteenths of a turn from straight up.
    static constexpr uint16_t kUp = 0;
    static constexpr uint16_t kRight = 4;
    static constexpr uint16_t kDown = 8;
    static constexpr uint16_t kLeft = 12;

    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // A mission on the yard, with the gang's start slots along its south edge, written under its name and
    // made a mission of the campaign.
    static SDMissionFile Mission();
    static SDPlacement At(int16_t x, int16_t y, uint16_t facing);
    // The serial of the yard's one ground area.
    static uint16_t Ground();
    static SDSoldier& AddGuard(SDMissionFile& mission, int16_t x, int16_t y, uint16_t facing);
    static void WriteMission(const SDMissionFile& mission, const std::string& name);

protected:
    OWElementActorSoldier* SoldierNear(const ZEGeoPoint2D& point);
    OWElementActorCivilian* CivilianNear(const ZEGeoPoint2D& point);
    // A character taken from where he stands to the point of the yard, as if he had walked there.
    void Put(OWElementActorPC* pc, const ZEGeoPoint2D& point);
    // A point of the map where the figure of the NPC is drawn, for the character pointing with the focus.
    ZEGeoPoint2D OnFigure(OWElementActorNPC* npc, OWElementActorPC* pc, OWfocus focus);

    // The player's hands on the yard: the pointer comes onto the point from beside it, as the view may
    // have moved under a pointer at rest.
    void ClickOnMap(const ZEGeoPoint2D& map);
    void DoubleClickOnMap(const ZEGeoPoint2D& map);

private:
    void PointAt(const ZEGeoPoint2D& map);
};
