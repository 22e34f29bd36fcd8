// A production sector of the hideout: a workshop that makes one kind of item, a training ground, the
// infirmary or the place where the relics are shown. Gang members left standing in its script zone when
// the gang sets out work there; when the gang comes back from a won mission the sector works once. The
// campaign owns the thirteen sectors and keeps their record; the hideout script binds them to the level.
#pragma once

#include "game/core/OWCampaignVocabulary.h"
#include "game/core/OWElementVocabulary.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>
#include <vector>

class OWMission;
class OWPointScript;
class OWSectorScript;
class ZEFile;
struct OWPCDescription;

class OWSectorProduction
{
public:
    using Type = OWSectorProductionType;

    static constexpr uint16_t kNoObstacle = 0xFFFF;
    // A workshop shows at most this many items at each production point.
    static constexpr uint16_t kItemsPerPoint = 5;

    // Where the hideout script lets the workshop lay out its items.
    struct Point
    {
        ZEGeoPoint2D mPosition;
        uint16_t muwLayer = 0;
        uint16_t muwSector = 0;   // the motion area's serial number
        uint16_t muwObstacle = kNoObstacle;
    };

    // A worker and where he stood.
    struct Occupant
    {
        OWPCDescription* mpCharacter = nullptr;   // the campaign's
        ZEGeoPoint2D mPosition;
        uint16_t muwObstacle = kNoObstacle;
    };

    explicit OWSectorProduction(Type type = Type::None);

    Type GetType() const { return mType; }
    uint16_t GetValue() const { return muwValue; }
    size_t GetOccupantCount() const { return mOccupants.size(); }
    const std::vector<Occupant>& GetOccupants() const { return mOccupants; }
    void AddOccupant(const Occupant& occupant) { mOccupants.push_back(occupant); }
    uint16_t GetAmount() const { return muwAmount; }
    void SetAmount(uint16_t amount) { muwAmount = amount; }
    uint16_t GetProducedAmount() const { return muwProducedAmount; }
    bool MaxAmountReached() const { return mbMaxAmountReached; }
    size_t GetPointCount() const { return mPoints.size(); }
    OWSectorScript* GetScriptSector() const { return mpScriptSector; }

    // The first worker who is the sector's specialist, or null.
    OWPCDescription* GetSpecialist() const;
    static const char* GetSpecialistName(Type type);
    // The action whose items a workshop makes; none for the other sectors.
    static OWaction ConvertTypeToAction(Type type);
    bool IsWorkshop() const;
    // Whether a character of that description may work here.
    bool IsOccupantValid(const OWPCDescription& description) const;

    // What a won mission makes the sector give: items, experience points, life points. Nothing for a
    // mission not won.
    uint16_t ComputeProduction(const OWMission* mission) const;
    uint16_t ComputeExperience(const OWMission* mission) const;
    uint16_t ComputeHealing(const OWMission* mission) const;
    // The workshop produces for the mission: its stock grows by what it made.
    void UpdateAmount(const OWMission* mission);
    // The training grounds: each worker who may train gains the experience.
    void UpdateExperience(const OWMission* mission);
    // How the stock is shown: the quantity laid at each point, in point order.
    std::vector<uint16_t> DistributeAmount() const;

    // The running hideout level.
    Type AttachToScriptSector(OWSectorScript* zone, uint16_t value);
    void AddProductionPoint(const OWPointScript& point);
    void AddProductionPoint(const Point& point) { mPoints.push_back(point); }
    OWSectorScript* DetachFromScriptSector();
    void GetDataFromCurrentMission();
    void SetDataToCurrentMission(const OWMission* mission);

    bool Serialize(ZEFile& file);

private:
    void UpdateLifePoints(const OWMission* mission);
    void SetAmountToCurrentMission();
    void RecordOccupants();
    void SetOccupantsToScriptSector();
    void SetRelicToCurrentMission();
    uint16_t CountStockInLevel() const;
    bool SerializeOccupant(ZEFile& file, Occupant& occupant);

    Type mType;
    uint16_t muwValue = 0;
    OWSectorScript* mpScriptSector = nullptr;   // the hideout level's; null outside it
    std::vector<Point> mPoints;
    std::vector<Occupant> mOccupants;
    uint16_t muwAmount = 0;
    uint16_t muwProducedAmount = 0;
    bool mbMaxAmountReached = false;
};
