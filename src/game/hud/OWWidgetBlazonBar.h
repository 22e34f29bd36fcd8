// The game's bar of blazons of the current mission. It lets the pictures' tooltips through but takes no
// clicks of its own. It owns its blazon set, rebuilt whenever the bar moves.
#pragma once

#include "game/widgets/OWWindow.h"

#include <memory>

class OWBlazonSet;
class OWMission;
class ZEGeoBoundingBox2D;
struct ZEUIEvent;
struct ZEUIInput;

class OWWidgetBlazonBar : public OWWindow
{
public:
    OWWidgetBlazonBar();
    ~OWWidgetBlazonBar() override;

    using OWWindow::Create;
    using OWWindow::SetPosition;
    bool Create(const ZEGeoBoundingBox2D& box);
    void SetPosition(const ZEGeoBoundingBox2D& box) override;
    ZEUIEvent* ProcessInput(const ZEUIInput& input) override;

    // Forwarded to the set; nothing without one.
    void UpdateBlazonStatus(unsigned int extra);
    void SetBlinkingBlazons(unsigned int count);
    void RefreshBlazons();

private:
    OWMission* GetMission() const;
    void CreateBlazonSet(const ZEGeoBoundingBox2D& box);
    void DeleteBlazonSet();

    std::unique_ptr<OWBlazonSet> mpBlazonSet;
};
