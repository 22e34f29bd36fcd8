/*
 * Shows the campaign's ransom next to the price of one blazon and carries out the purchase. The
 * constructor builds the widgets, then Create places them, stores the mission and calls
 * UpdateState, which fills the text or closes the popup. Create returns true even when the popup
 * was refused, so the opener has to ask IsRefused before showing it. Clicks reach OnBuy and OnQuit
 * through HandleEvent and RouteEvent, and both handlers close the popup.
 */
#include "game/menus/OWMenuBuyBlazons.h"

#include "game/campaign/OWCampaign.h"
#include "game/campaign/OWMission.h"
#include "game/core/Toolbox.h"
#include "game/loop/OWGame.h"
#include "game/menus/OWCampaignMenuIds.h"
#include "game/menus/OWFormatWithNumber.h"
#include "game/menus/OWMenuCampaignMap.h"
#include "game/menus/OWMenuMissionDescription.h"
#include "game/menus/OWMenuScreen.h"
#include "game/menus/OWWidgetList.h"
#include "game/profiles/OWMissionProfile.h"

namespace {

const ZEGeoBoundingBox2D kWindowBox(0, 0, 400, 200);
const ZEGeoBoundingBox2D kPriceBox(50, 50, 350, 125);
const ZEGeoPoint2D kButtonRow(0, 135);
constexpr unsigned kButtonGap = 20;
constexpr const char* kFont = "Debrief";
// Each formatted line is cut to this many characters.
constexpr size_t kLineLength = 255;

// The cut comes after the number is placed, so an overlong sentence loses its end, the number
// included if it stands there.
std::wstring Line(unsigned text, int32_t number)
{
    std::wstring line = OWFormatWithNumber(Toolbox::GetMenuText(text), number);
    if (line.size() > kLineLength)
        line.resize(kLineLength);
    return line;
}

}   // namespace

OWMenuBuyBlazons::OWMenuBuyBlazons(OWMenuWindow* parent, OWMenuScreen* screen)
    : OWMenuWindowFocus(parent, screen, OWCampaignMenuPicture::kBuyBackground,
                        OWFocusManager::GroupOrientation::Horizontal, true)
{
    mpFont = screen->GetFont(kFont);
    mQuitButton.Create(screen, L"", OWCampaignMenuPicture::kQuit);
    mBuyButton.Create(screen, L"", OWCampaignMenuPicture::kBuyBlazon);
    OWCreateMenuLabel(mPriceLabel, L"Price", kPriceBox, mpFont);
    mBuyButton.mwsTooltip = Toolbox::GetMenuText(OWCampaignMenuText::kBuyTooltip);
    mBuyButton.mbTooltip = true;
    mQuitButton.mwsTooltip = Toolbox::GetMenuText(OWCampaignMenuText::kQuitTooltip);
    mQuitButton.mbTooltip = true;
    mPriceLabel.GetRenderer().SetForceRedraw(true);
}

// The buttons and the label are members, which are destroyed before the base class destructor
// runs, so the window has to let go of them here.
OWMenuBuyBlazons::~OWMenuBuyBlazons()
{
    DeleteWidget(&mBuyButton);
    DeleteWidget(&mPriceLabel);
    DeleteWidget(&mQuitButton);
}

bool OWMenuBuyBlazons::Create(OWMission* mission, OWBlazonSet* blazonSet)
{
    if (!OWMenuWindow::Create(L"Buy blazons background", kWindowBox, 0))
        return false;
    AddWidget(&mQuitButton);
    AddWidget(&mBuyButton);
    AddWidget(&mPriceLabel);
    mBuyButton.SetPosition(GetPosition().GetMin() + ZEGeoVector2D(kButtonRow.x, kButtonRow.y));
    CenterHorizontally(OWWidgetList({&mBuyButton, &mQuitButton}), kButtonGap);

    mFocusManager.AddGroupable(&mBuyButton, false);
    mFocusManager.AddGroupable(&mQuitButton, false);
    OWAddAnswerKeys(mFocusManager, &mBuyButton, &mQuitButton);

    mpMission = mission;
    mpBlazonSet = blazonSet;
    // UpdateState reads mpMission, so it has to follow the assignments; a null mission counts as
    // refused.
    UpdateState();
    return true;
}

void OWMenuBuyBlazons::UpdateState()
{
    OWCampaign* campaign = OWCampaign::mpCampaign;
    const int32_t ransom = campaign != nullptr ? campaign->GetValue(OWCampaignValue::Ransom) : 0;
    const int32_t price = mpMission != nullptr ? mpMission->muwBlazonPrice : 0;
    // A ransom equal to the price is enough: 300 against 300 opens the popup, 299 is refused.
    // Without a campaign the ransom counts as 0, so only a price of 0 gets through.
    mbRefused = mpMission == nullptr || ransom < price;
    if (mbRefused) {
        // Its caller does not show a popup refused before it opened.
        Close();
        return;
    }
    mPriceLabel.SetText(Line(OWCampaignMenuText::kRansom, ransom) + L"\n" +
                        Line(OWCampaignMenuText::kPrice, price) + L"\n" +
                        Toolbox::GetMenuText(OWCampaignMenuText::kQuestionBuy));
    Restore();
}

void OWMenuBuyBlazons::HandleEvent(ZEUIEvent* event)
{
    if (RouteEvent(event))
        OWMenuWindowFocus::HandleEvent(event);
}

// True lets the base class see the event too. Both handlers return 1, so a click on either button
// goes on to it after Close, while other events stop here.
bool OWMenuBuyBlazons::RouteEvent(ZEUIEvent* event)
{
    if (event == nullptr || event->mKind != ZEUIMsg::Selected)
        return false;
    bool result = false;
    if (event->mpWidget == &mBuyButton)
        result = OnBuy(event->mKind, event->mpWidget, nullptr) != 0;
    if (event->mpWidget == &mQuitButton)
        result = OnQuit(event->mKind, event->mpWidget, nullptr) != 0;
    return result;
}

// The ransom is not compared with the price again; UpdateState did that on opening. With a ransom
// of 500, a price of 300 and a rise of 50, the campaign keeps 200 and the next blazon costs 350.
// At the top of the range, 65530 plus 10 is stored as 4.
int OWMenuBuyBlazons::OnBuy(ZEUIMsg, ZEWidget*, void*)
{
    OWCampaign* campaign = OWCampaign::mpCampaign;
    if (campaign != nullptr) {
        campaign->SetValue(OWCampaignValue::Ransom,
                           campaign->GetValue(OWCampaignValue::Ransom) - mpMission->muwBlazonPrice);
        campaign->AddValue(OWCampaignValue::Blazons, 1);
    }
    // The price is a 16-bit field: it wraps as the saved campaign keeps it.
    mpMission->muwBlazonPrice =
        static_cast<uint16_t>(mpMission->muwBlazonPrice + mpMission->mpProfile->blazonPriceRise);
    Close();
    // The description is this popup's parent, and the map the description's.
    auto* description = dynamic_cast<OWMenuMissionDescription*>(mpParent);
    auto* map = mpParent != nullptr ? dynamic_cast<OWMenuCampaignMap*>(mpParent->GetParent()) : nullptr;
    if (OWGame::mpInstance != nullptr)
        OWGame::mpInstance->UpdateBlazons(map, description, nullptr, false);
    return 1;
}

int OWMenuBuyBlazons::OnQuit(ZEUIMsg, ZEWidget*, void*)
{
    Close();
    return 1;
}
