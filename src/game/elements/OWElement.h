// Anything of a level that has a place and a picture: characters, items, map animations, targets and
// carts. The level engine owns every element from the moment it is filed until the level ends; during
// play an element is never deleted, only deactivated, so the raw pointers that others keep stay valid
// and their holders test IsActive.
#pragma once

#include "game/core/OWActorState.h"
#include "game/core/OWElementVocabulary.h"
#include "game/core/OWPointerVocabulary.h"
#include "game/elements/OWChange.h"
#include "game/sprites/OWSprite.h"
#include "game/sprites/OWSpriteVariant.h"
#include "game/sprites/OWspriteRenderingInfo.h"
#include "zelibng/containers/ZEArray.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoPoint3D.h"

#include <array>
#include <cstddef>
#include <cstdint>

class OWElementActorPC;
class OWGraphicConfig;
class OWElevationLine;
class OWSector;
class OWSequenceElement;
class ZEFile;
struct OWrepulsiveObjects;

// Counts the elements made since the level began; saved and restored with it.
extern uint32_t gulCreationCounter;

class OWElement
{
public:
    OWElement(OWelementKind kind, bool blip);
    virtual ~OWElement();
    OWElement(const OWElement&) = delete;
    OWElement& operator=(const OWElement&) = delete;

    // Kind and identity.
    OWelementKind GetKind() const { return mulKind; }
    OWrecordCode GetRecordCode() const { return muwRecordCode; }
    uint32_t GetCreationNumber() const { return mulCreationNumber; }
    bool IsActive() const { return mbActive; }
    void SetActive(bool active) { mbActive = active; }
    // Drawing order: the depth key of the sprites.
    bool operator<(const OWElement& other) const;

    // Life in the level.
    virtual bool Hourglass();
    virtual bool Instruct(OWSequenceElement* element);
    virtual bool ExecuteImmediately(OWSequenceElement* element);
    virtual void SendCondolationCard(OWSequenceElement* element);
    virtual void InitializeFromProtoStream(ZEFile& file);
    virtual void InitializeFromMissionStream(ZEFile& file);
    virtual void Kill(OWElement* killer);
    virtual bool IsDead() const;
    virtual bool IsImmortal() const;
    virtual bool IsTransporting() const;
    virtual bool IsObviouslyHostile() const;
    virtual uint16_t GetAnimalSize() const;
    virtual float GetAverageSpeed() const;
    virtual void GetRepulsiveObjects(OWrepulsiveObjects& objects) const;
    virtual void SetPosture(OWposture posture);
    virtual void RevealBlip();

    // Drawing and the pointer.
    virtual OWChange* Refresh(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view, uint32_t flags);
    virtual bool IsFocusable(const ZEGeoPoint2D& point, OWElementActorPC* pc, OWfocus focus) const;
    virtual bool MouseClicked(const ZEGeoPoint2D& point, uint32_t clickKind, OWElementActorPC* pc);
    virtual OWChange* MouseFocus(OWElementActorPC* pc);
    // Outlines the element for one frame.
    void Mark(OWoutlineColour colour = OWoutlineColour::Focus, uint16_t thickness = kDefaultOutlineThickness);
    // Plays the animation in the row of the present facing; what the profile lacks falls back to
    // animation 0, or else to the profile's first row.
    void PlayAnimation(OWanimation animation);
    // The drawing of every element that is not a human: the sound of the frame, then the picture
    // under the masks of the kind and in the colour variant given, and the outline when one is asked,
    // in the colour of the outline index. An animal, drawn as the characters are, names the slot whose
    // colour shows what the masks hide and the slot of its outline.
    struct CharacterColours
    {
        OWoutlineColour mHidden;
        OWoutlineColour mOutline;
    };
    OWChange* DrawSprite(uint32_t surface, float zoom, const ZEGeoBoundingBox2D& view,
                         OWrenderingMaskKind maskKind, OWSpriteVariant variant,
                         const CharacterColours* character = nullptr);
    // The surfaces the frames are rendered into, as large as the profile's largest frame.
    void CreateSurfaces();
    // Whether the map point falls on a pixel of the element as last drawn.
    bool IsPixelOfElement(const ZEGeoPoint2D& point) const;
    // Takes alpha keying of the pictures from the configuration; a new element takes the active
    // profile's.
    void SetGraphicConfig(const OWGraphicConfig& config);
    // How far, in percent, the shadow of a picture drawn with alpha keying darkens the ground: the value
    // the frame bank holds for the light of the mission, or its second one for a character shown in its
    // alternate profile. The bank is asked at each drawing, as the level sets the values only after its
    // elements are made.
    uint16_t GetBlendOpacity(bool alternateProfile = false) const;

    // Place.
    float GetActionDistance(OWanimation animation) const;
    uint16_t GetSectorNumber() const;
    ZEGeoBoundingBox2D GetBoundingBox() const;
    ZEGeoPoint2D GetPositionGround() const;
    ZEGeoPoint3D GetCenter() const;
    void SetSector(OWSector* sector);
    void CopyPositionMapEtc(const OWElement& source, bool withFacing);
    // Crossing an elevation line lights it up and puts the element on the ground of its other side.
    void CrossElevationLine(OWElevationLine* line);
    // The place record of a level file: map point, motion area by serial and floor. The ground under
    // the point is the area's.
    void ReadPlaceFromStream(ZEFile& file, const char* record);

    virtual bool Serialize(ZEFile& file);
    // A saved reference to an element of any kind, through the level's element references; it takes
    // kReferenceBytes in the file.
    static constexpr int kReferenceBytes = 4;
    static bool SerializeReference(ZEFile& file, OWElement*& element);
    template <class Element> static bool SerializeReference(ZEFile& file, Element*& element)
    {
        OWElement* any = element;
        if (!SerializeReference(file, any))
            return false;
        element = static_cast<Element*>(any);
        return true;
    }
    // A saved reference to an element, as its creation number.
    static OWElement* ConvertToPointer(uint32_t creationNumber);
    static OWElement* ConvertToPointer(const ZEArray<OWElement*>& elements, uint32_t creationNumber);

    static constexpr uint16_t kNoScriptID = 0xFFFF;
    static constexpr uint16_t kDefaultOutlineThickness = 2;
    static constexpr size_t kDotColourCount = 3;
    static constexpr uint16_t kWhite = 0xFFFF;
    // The outline surface is wider than the frame by the outline on either side.
    static constexpr uint16_t kOutlineMargin = 4;

    OWelementKind mulKind;
    OWrecordCode muwRecordCode = OWrecordCode::None;
    uint32_t mulCreationNumber;
    bool mbActive = true;   // also "shown"
    bool mbOffMap = false;
    bool mbBlip;
    bool mbCrushed = false;
    uint16_t muwScriptID = kNoScriptID;
    uint16_t muwMinimapCode = 1;
    std::array<uint16_t, kDotColourCount> mauwDotColours{};
    OWSprite mSprite;
    uint32_t muiSurface = 0;          // the rendered frame
    uint32_t muiOutlineSurface = 0;   // 4 pixels wider, for the outline
    bool mbOutlineRequested = false;
    uint16_t muwOutlineIndex = 0;
    uint16_t muwOutlineThickness = kDefaultOutlineThickness;
    std::array<uint16_t, kOutlineColourCount> mauwOutlineColours{};
    bool mbAlphaKeying = true;
    bool mbPendingMap = false;
    ZEGeoPoint2D mPendingMap;
    bool mbPending3D = false;
    ZEGeoPoint3D mPending3D;
    OWChange mChange;
};
