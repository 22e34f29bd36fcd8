// One step of what a character does: an animation to play, with the point, vector and element it acts on.
// An order belongs to the order list of its sequence element, which deletes it; characters and sprites
// only point at it.
#pragma once

#include "game/core/OWAnimation.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/geometry/ZEGeoVector3D.h"

#include <cstdint>

class OWElement;
class OWSequenceElement;
class ZEFile;

class OWOrder
{
public:
    OWOrder();
    // A copy under a new identifier, which a sprite takes for a new order.
    OWOrder(const OWOrder& other);
    OWOrder& operator=(const OWOrder&) = delete;
    virtual ~OWOrder() = default;

    bool IsEmpty() const { return mAnimation == OWanimation::Empty; }
    void NewID();

    bool Serialize(ZEFile& file, OWSequenceElement* owner);
    static bool SerializeStaticStuff(ZEFile& file);

    float mfParameter = 0.0f;   // some animations read the same bits as an integer
    ZEGeoVector3D mVector;      // of the orders that move in three dimensions
    ZEGeoPoint2D mPoint;
    ZEGeoVector2D mVector2D;
    OWanimation mAnimation = OWanimation::Empty;
    bool mbFlag0 = false;
    bool mbFlag1 = false;   // handed with a motion to the sprite and its anti-collision step
    bool mbFlag2 = true;    // the sprite computes its increment: the order moves
    bool mbFlag3 = false;
    bool mbFlag4 = false;
    bool mbFlag5 = false;
    bool mbStarted = false;   // the action frame was reached; not saved
    OWElement* mpElement = nullptr;
    uint32_t mulID;
    OWSequenceElement* mpSequenceElement = nullptr;   // whose list holds the order

    inline static uint32_t mulNextID = 0;
};
