// An item: something that lies on the map, is carried, thrown or picked up (ammunition, bonuses, relics,
// scrolls). Every item is a copy of the prototype of its object type.
#pragma once

#include "game/core/OWElementVocabulary.h"
#include "game/elements/OWElement.h"

#include <cstdint>

class OWRepulsivePoint;

class OWElementObject : public OWElement
{
public:
    OWElementObject(OWobjectType type, OWaction action, bool blip);
    ~OWElementObject() override;

    // Takes the sprite, record code and colour-variant flag of the type's prototype.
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

    float GetRadius() const;
    OWobjectType GetObjectType() const { return mObjectType; }
    // The action whose ammunition an item of this type is.
    static OWaction ActionOfType(OWobjectType type);

    OWobjectType mObjectType;
    OWaction mAction;
    uint16_t muwQuantity = 1;
    bool mbTaken = false;
    bool mbHiddenFromNPCs = false;   // a coin thrown to a beggar
    bool mbColourVariant = false;
};
