/*
 * Shows a mission's blazons by passing work on to a picture set laid out from the window's own
 * origin. Creating or moving the bar asks GetMission again and replaces the set, so a new mission
 * appears only at such a call. With no suitable mission the set stays null and the status calls do
 * nothing.
 */
#include "game/hud/OWWidgetBlazonBar.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/hud/OWBlazonSet.h"
#include "game/loop/OWGame.h"

namespace {

// The same box with its top left at the origin: the set places its pictures relative to the window.
ZEGeoBoundingBox2D AtOrigin(const ZEGeoBoundingBox2D& box)
{
    return ZEGeoBoundingBox2D(ZEGeoPoint2D(0, 0), ZEGeoPoint2D(0, 0) + (box.GetMax() - box.GetMin()));
}

}   // namespace

// Defined here, where OWBlazonSet is a complete type, because the header only forward-declares it.
OWWidgetBlazonBar::OWWidgetBlazonBar() = default;

OWWidgetBlazonBar::~OWWidgetBlazonBar()
{
    DeleteBlazonSet();
}

bool OWWidgetBlazonBar::Create(const ZEGeoBoundingBox2D& box)
{
    if (!ZEFrameWnd::Create(L"BlazonBar", box, 0))
        return false;
    CreateBlazonSet(AtOrigin(box));
    return true;
}

// While mbMenToBlazon is set, the next mission stands in for a missing blazon mission. Otherwise
// the current mission does, but only if it produces blazons; null means an empty bar.
OWMission* OWWidgetBlazonBar::GetMission() const
{
    const OWCampaign* campaign = OWCampaign::mpCampaign;
    if (campaign == nullptr)
        return nullptr;
    if (OWGame::mpInstance != nullptr && OWGame::mpInstance->mbMenToBlazon)
        return campaign->GetBlazonMission() != nullptr ? campaign->GetBlazonMission()
                                                       : campaign->GetNextMission();
    if (campaign->GetBlazonMission() != nullptr)
        return campaign->GetBlazonMission();
    OWMission* current = campaign->GetCurrentMission();
    return current != nullptr && current->ProduceBlazons() ? current : nullptr;
}

void OWWidgetBlazonBar::CreateBlazonSet(const ZEGeoBoundingBox2D& box)
{
    OWMission* mission = GetMission();
    DeleteBlazonSet();
    if (mission == nullptr)
        return;
    mpBlazonSet = std::make_unique<OWBlazonSet>(mission, this);
    mpBlazonSet->Create(box, nullptr);
}

void OWWidgetBlazonBar::DeleteBlazonSet()
{
    mpBlazonSet.reset();
}

void OWWidgetBlazonBar::SetPosition(const ZEGeoBoundingBox2D& box)
{
    CreateBlazonSet(AtOrigin(box));
}

void OWWidgetBlazonBar::UpdateBlazonStatus(unsigned int extra)
{
    if (mpBlazonSet != nullptr)
        mpBlazonSet->UpdateBlazonStatus(extra);
}

void OWWidgetBlazonBar::SetBlinkingBlazons(unsigned int count)
{
    if (mpBlazonSet != nullptr)
        mpBlazonSet->SetBlinkingBlazons(count);
}

void OWWidgetBlazonBar::RefreshBlazons()
{
    if (mpBlazonSet != nullptr)
        mpBlazonSet->Refresh();
}

// The bar takes no clicks of its own: its window hit leaves the chain, its pictures' reports stay.
ZEUIEvent* OWWidgetBlazonBar::ProcessInput(const ZEUIInput& input)
{
    ZEUIEvent* head = ZEFrameWnd::ProcessInput(input);
    // Holding the address of the link lets the head be removed like any other event. After a
    // removal the link stays put, so the successor is tested too.
    ZEUIEvent** link = &head;
    while (*link != nullptr) {
        if (*link == &mEvent)
            *link = (*link)->mpNext;
        else
            link = &(*link)->mpNext;
    }
    return head;
}
