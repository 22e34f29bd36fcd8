// The messages that carry the player's input and the game's own notices between the input translator,
// the interface, the scripts, the level engine and the game. A message is built by its sender, handed
// to the messenger by reference and never kept by a receiver.
#pragma once

#include "game/core/OWMessageVocabulary.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"

#include <cstdint>

class OWElementActorPC;
class OWMessageSimple;
class OWMessageMouse;
class OWMessagePC;

class OWMessage
{
public:
    virtual ~OWMessage() = default;

    OWtypeMessage GetType() const { return mType; }
    uint32_t GetParameter() const { return mulParameter; }

    // The message as its own kind, or null when it is of another kind.
    const OWMessageSimple* AsSimple() const;
    const OWMessageMouse* AsMouse() const;
    const OWMessagePC* AsPC() const;

protected:
    OWMessage(OWtypeMessage type, uint32_t subType, uint32_t parameter)
        : mType(type), mulSubType(subType), mulParameter(parameter)
    {}
    OWMessage(const OWMessage&) = default;
    OWMessage& operator=(const OWMessage&) = default;

    uint32_t GetSubTypeValue() const { return mulSubType; }

private:
    OWtypeMessage mType;
    uint32_t mulSubType;
    uint32_t mulParameter;
};

class OWMessageSimple : public OWMessage
{
public:
    explicit OWMessageSimple(OWsubTypeSimpleMessage subType, uint32_t parameter = 0)
        : OWMessage(OWtypeMessage::Simple, static_cast<uint32_t>(subType), parameter)
    {}

    OWsubTypeSimpleMessage GetSubType() const
    {
        return static_cast<OWsubTypeSimpleMessage>(GetSubTypeValue());
    }
};

// The point is the pointer's place on the screen, in pixels. For MSG_MOUSE_BUTTONS the parameter holds
// the OWmouseButton bits; for MSG_MOUSE_DIRECTION the direction code.
class OWMessageMouse : public OWMessage
{
public:
    OWMessageMouse(OWsubTypeMouseMessage subType, uint32_t parameter, const ZEGeoPoint2D& point)
        : OWMessage(OWtypeMessage::Mouse, static_cast<uint32_t>(subType), parameter), mPoint(point)
    {}

    OWsubTypeMouseMessage GetSubType() const { return static_cast<OWsubTypeMouseMessage>(GetSubTypeValue()); }
    const ZEGeoPoint2D& GetPoint() const { return mPoint; }
    bool HasButton(OWmouseButton button) const
    {
        return (GetParameter() & static_cast<uint32_t>(button)) != 0;
    }

private:
    ZEGeoPoint2D mPoint;
};

// A message about one player character. Without a character it means the selection, or for some
// subtypes every character of the level.
class OWMessagePC : public OWMessage
{
public:
    OWMessagePC(OWsubTypePCMessage subType, OWElementActorPC* pc, uint32_t parameter = 0)
        : OWMessage(OWtypeMessage::PC, static_cast<uint32_t>(subType), parameter), mpPC(pc)
    {}

    OWsubTypePCMessage GetSubType() const { return static_cast<OWsubTypePCMessage>(GetSubTypeValue()); }
    OWElementActorPC* GetPC() const { return mpPC; }

private:
    OWElementActorPC* mpPC;   // not owned
};

inline const OWMessageSimple* OWMessage::AsSimple() const
{
    return mType == OWtypeMessage::Simple ? static_cast<const OWMessageSimple*>(this) : nullptr;
}

inline const OWMessageMouse* OWMessage::AsMouse() const
{
    return mType == OWtypeMessage::Mouse ? static_cast<const OWMessageMouse*>(this) : nullptr;
}

inline const OWMessagePC* OWMessage::AsPC() const
{
    return mType == OWtypeMessage::PC ? static_cast<const OWMessagePC*>(this) : nullptr;
}
