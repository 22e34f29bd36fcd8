// The window of what a mission requires: the characters and actions it cannot be played without, each
// ticked when the mission team provides it and marked when a selected character does, and the optional
// places of the team. Hovering a required action marks the characters who have it. The window owns its
// rows.
#pragma once

#include "game/core/OWElementVocabulary.h"
#include "game/widgets/OWWindow.h"
#include "zelibng/containers/ZEList.h"
#include "zelibng/ui/ZEUIRendererBitmap.h"
#include "zelibng/ui/ZEUIRendererShadow.h"
#include "zelibng/ui/ZEWidgetMultiPicture.h"
#include "zelibng/ui/ZEWidgetPicture.h"

#include <memory>
#include <vector>

struct OWCharacterProfile;
class OWElementActorPC;
class OWMission;
struct OWPCDescription;
class ZEGeoBoundingBox2D;
struct ZEUIEvent;
struct ZEUIInput;

class OWWidgetRequirements : public OWWindow
{
public:
    // A character row, an action row, or an optional place (neither set). Only the first two show
    // whether they are met and selected.
    struct Requirement
    {
        OWaction mAction = OWaction::None;
        const OWCharacterProfile* mpCharacter = nullptr;
        ZEWidgetMultiPicture<ZEUIRendererBitmap> mPicture;
        ZEWidgetMultiPicture<ZEUIRendererBitmap> mYesOrNo;
        ZEWidgetPicture<ZEUIRendererShadow> mSelected;
    };

    OWWidgetRequirements();
    ~OWWidgetRequirements() override;

    // A null mission leaves the window empty.
    using OWWindow::Create;
    bool Create(OWMission* mission);
    using OWWindow::SetPosition;
    void SetPosition(const ZEGeoBoundingBox2D& box) override;
    ZEUIEvent* ProcessInput(const ZEUIInput& input) override;

    // True when the team is not empty and meets every requirement.
    bool RefreshRequirements(const std::vector<OWPCDescription*>& missionTeam);
    bool RefreshSelectedTeam(const ZEList<OWElementActorPC*>& selected);

    // The distinct actions, in the order they first appear.
    static std::vector<OWaction> PurifyActions(const std::vector<OWaction>& actions);
    static void RemoveCharacter(const OWCharacterProfile* character,
                                std::vector<OWPCDescription*>& descriptions);

private:
    // The picture index of each kind of row.
    static uint16_t GetRequiredPC(const OWCharacterProfile* character);
    static uint16_t GetRequiredAction(OWaction action);
    static uint16_t GetOptionalPC(const OWPCDescription* member);

public:
    // Character rows in the profile's order, then action rows, then the optional places.
    std::vector<std::unique_ptr<Requirement>> mvectorRequirements;
};
