// The small map of the level in the corner of the screen: a button that opens into the whole map with a
// dot for each character and item worth showing, which can be dragged and clicked to move the camera,
// and which shows the elements a script points out.
#pragma once

#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/ui/ZEFrameWnd.h"

#include <cstdint>
#include <string>
#include <vector>

class OWElement;
class OWEngine;
class ZEDrawManager;
class ZEFile;

class OWMinimap : public ZEFrameWnd
{
public:
    static OWMinimap* mpMinimap;

    // An element a script asked to point out.
    struct HighlightedElement
    {
        const OWElement* mpElement = nullptr;
        bool mbShown = false;
    };

    OWMinimap();
    ~OWMinimap() override;

    // The box's top left is where the button stands; the map opens from it.
    bool Create(const std::wstring& name, const ZEGeoBoundingBox2D& box, uint32_t surface) override;
    using ZEFrameWnd::SetPosition;
    void SetPosition(const ZEGeoBoundingBox2D& box) override;
    ZEUIEvent* ProcessInput(const ZEUIInput& input) override;
    void Refresh() override;
    // False when the map's inner area would leave the screen; a position never saved, or wholly off
    // the screen, hangs the map below the button.
    bool SetMinimapPosition(const ZEGeoPoint2D& topLeft);
    bool HasTooltip() const override;
    void DisplayMap(bool show, bool immediately);
    void DisplayForDelayedElements();

    // The map and its dots.
    bool RefreshAllElements();
    void RefreshElement(const OWElement& element);
    void RefreshDot(const ZEGeoPoint2D& mapPoint, uint16_t symbol);
    // The symbol of an element, or none.
    static bool GetSymbol(const OWElement& element, uint16_t& symbol);
    // Whether that pixel of the picture shown, relative to the window, is opaque.
    bool IsRealPoint(const ZEGeoPoint2D& point) const;
    void RealToMap(const ZEGeoPoint2D& map, ZEGeoPoint2D& screen) const;
    void ManageClick(const ZEUIInput& input);
    void ManageDragging(const ZEUIInput& input);

    // Elements pointed out by scripts.
    void SetHighlighted(const OWElement* element);
    bool IsElementHighlighted(const OWElement* element) const;
    void RefreshHighlightedElements();
    void RefreshHighlightedElement(const HighlightedElement& entry);
    static bool IsHighlightedElementInvisible(const HighlightedElement& entry) { return !entry.mbShown; }
    static bool SerializeHighlightedElement(ZEFile& file, HighlightedElement& entry);

    bool Serialize(ZEFile& file);

    // The order of the elements on the map.
    static bool PredMinimap(const OWElement* a, const OWElement* b);

    uint32_t mulMapSurface = 0;
    uint16_t muwToggleKey = 0;
    ZEDrawManager* mpDrawManager = nullptr;
    OWEngine* mpEngine = nullptr;
    bool mbDragging = false;
    bool mbDragged = false;
    bool mbDragArmed = false;
    ZEGeoPoint2D mDragStart;
    ZEGeoPoint2D mDragOrigin;
    ZEGeoVector2D mMapSize;
    std::vector<HighlightedElement> mvectorHighlighted;
    uint32_t mulHighlightCounter = 0;
    bool mbCloseAfterHighlights = false;
    bool mbCentredForHighlights = false;
    ZEGeoBoundingBox2D mboxMap;
    ZEGeoBoundingBox2D mboxSavedMap;
    ZEGeoBoundingBox2D mboxButton;
    bool mbShown = false;
    bool mbOpening = false;
    bool mbPointerOver = false;
    float mfTransition = 0.0f;
    uint32_t mulButtonState = 0;

private:
    ZEGeoBoundingBox2D GetInnerBox() const;
    ZEGeoBoundingBox2D GetScreenBox() const;
    void CentreMapOnScreen();
    void StartOpening();
    void StartClosing();
    bool IsOverPicture(const ZEGeoPoint2D& point) const;
    bool IsOpaque(uint32_t surface, const ZEGeoPoint2D& point) const;
    void DrawButton(uint32_t frame);
    void DrawPicture(uint32_t source, const ZEGeoBoundingBox2D& where, uint32_t target);
    void RefreshTransition();
};
