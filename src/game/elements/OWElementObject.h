// An item: something that lies on the map, is carried, thrown or picked up (ammunition, bonuses, relics,
// scrolls). Every item is a copy of the prototype of its object type.
#pragma once

#include "game/core/OWAnimation.h"
#include "game/core/OWElementVocabulary.h"
#include "game/elements/OWElement.h"

#include <cstdint>
#include <memory>

class OWRepulsivePoint;

class OWElementObject : public OWElement
{
public:
    // Type and action are set at once, so that an item works before it is a copy of its prototype.
    OWElementObject(OWobjectType type, OWaction action, bool blip,
                    OWelementKind kind = OWelementKind::Object);
    ~OWElementObject() override;

    // Takes the sprite, record code and colour-variant flag of the type's prototype, makes the surfaces
    // and plays the rest animation.
    bool Create(bool unused = false);

    bool Hourglass() override;
    bool Instruct(OWSequenceElement* element) override;
    OWChange* Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint32_t flags) override;
    bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const override;
    OWChange* MouseFocus(OWElementActorPC* pc) override;
    bool MouseClicked(const ZEGeoPoint2D& point, uint32_t clickKind, OWElementActorPC* pc) override;
    void GetRepulsiveObjects(OWrepulsiveObjects& objects) const override;
    void RevealBlip() override;
    bool Serialize(ZEFile& file) override;

    // The reach of the item's repulsion; 0 repels nobody.
    virtual float GetRadius() const;
    // Whether the item is drawn and may be picked at all.
    virtual bool IsShown() const;
    // How the item's animation runs, one step a tick.
    virtual OWframeProgression GetProgression() const { return OWframeProgression::PROGRESSION_LOOP; }
    // While in the air an item is hidden by the masks of projectiles.
    virtual bool IsInFlight() const { return false; }
    OWobjectType GetObjectType() const { return mObjectType; }
    void SetObjectType(OWobjectType type) { mObjectType = type; }
    void SetQuantity(uint16_t quantity) { muwQuantity = quantity; }
    // Whether the PC may take the item.
    bool SuitsPC(const OWElementActorPC& pc) const;

    // The action whose ammunition an item of this type is, and the types an action's items have.
    static OWaction ActionOfType(OWobjectType type);
    static OWobjectType BonusTypeOfAction(OWaction action);
    static OWobjectType AccessoryTypeOfAction(OWaction action);
    static bool IsMoney(OWobjectType type);
    static bool IsRelic(OWobjectType type);

    static constexpr float kTakeDistance = 20.0f;
    static constexpr float kNetTakeMargin = 10.0f;
    static constexpr float kRepulsionReach = 10.0f;
    // Blips look for a PC that sees them once in so many ticks, raised above the ground.
    static constexpr uint32_t kBlipTestPeriod = 16;
    static constexpr float kBlipSightHeight = 10.0f;
    // The amulet suits a PC while the gang holds fewer than so many.
    static constexpr int32_t kAmuletLimit = 9;

    OWobjectType mObjectType;
    OWaction mAction;
    uint16_t muwQuantity = 1;
    bool mbTaken = false;
    bool mbHiddenFromNPCs = false;   // a coin thrown to a beggar, or lying where one begs
    bool mbColourVariant = false;
    // Numbered when the item is made, so that saving and loading leave the level's count of points alone;
    // placed again whenever asked for.
    std::unique_ptr<OWRepulsivePoint> mpRepulsivePoint;
};
