/*
 * Checks the window that shows what a mission demands of its team: how its rows are built and laid
 * out, how a proposed team ticks them, how selected characters light them and what hovering over
 * one sends. A test may first adjust the fixture's mission profile, then builds an OWMission from
 * it and passes that to Create, which makes the rows the later calls work on. Row boxes are read
 * only after SetPosition. Messages leave through the OWMessenger singleton, where Listener
 * collects them.
 */
#include "game/hud/OWWidgetRequirements.h"

#include "HudTestBed.h"
#include "game/campaign/OWMission.h"
#include "game/core/OWMessage.h"
#include "game/core/OWReceiverInterface.h"
#include "game/loop/OWMessenger.h"
#include "game/profiles/OWMissionProfile.h"
#include "zelibng/ui/ZEUIInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What the window sends to the game, as the game's subscription would receive it.
class Listener : public OWReceiverInterface
{
public:
    // Subscribed exactly as long as the object lives, so the messenger is not left holding a
    // pointer to a destroyed listener.
    Listener() { OWMessenger::GetInstance()->Subscribe(this); }
    ~Listener() override { OWMessenger::GetInstance()->Unsubscribe(this); }
    void ReceiveMessage(const OWMessage& message) override
    {
        // The subtype is not looked at: every simple message adds its parameter, so comparing the
        // whole list also shows that no other simple message came in.
        if (message.GetType() == OWtypeMessage::Simple)
            mMarked.push_back(message.GetParameter());
    }
    std::vector<uint32_t> mMarked;
};

class Requirements : public HudTestBed
{
protected:
    Requirements()
    {
        mHero.name = "Tarlen des bois";
        mBramlet.name = "Bramlet";
        mClimber.name = "Quellin";
        mClimber.actions[0] = OWaction::Climb;
        mProfile.requiredCharacters = {&mHero};
        // Climb is asked for twice but gets a single row. The hero uses one of the four slots, so
        // hero, climb, lockpick and 4 - 1 = 3 places make six rows.
        mProfile.requiredActions = {OWaction::Climb, OWaction::Climb, OWaction::Lockpick};
        mProfile.slotCount = 4;
    }
    // Teams hold the addresses of these descriptions while more are added, so mDescriptions must
    // not move its elements as it grows.
    OWPCDescription& Member(const OWCharacterProfile& profile)
    {
        OWPCDescription& description = mDescriptions.emplace_back();
        description.mpProfile = &profile;
        return description;
    }
    using Row = OWWidgetRequirements::Requirement;
    const Row& RowAt(const OWWidgetRequirements& window, size_t index)
    {
        return *window.mvectorRequirements[index];
    }

    OWCharacterProfile mHero;
    OWCharacterProfile mBramlet;
    OWCharacterProfile mClimber;
    OWMissionProfile mProfile;
};

TEST_F(Requirements, TheRowsStandFiftyPixelsApartCentredInTheBox)
{
    OWMission mission(&mProfile);
    OWWidgetRequirements window;
    ASSERT_TRUE(window.Create(&mission));
    ASSERT_EQ(window.mvectorRequirements.size(), 6u) << "hero, climb, lockpick and three places";
    window.SetPosition(ZEGeoBoundingBox2D(0, 0, 640, 50));
    // Six rows of 50 take 300 of the 640 pixels and leave 170 on each side; the first picture
    // stands 5 further in, at 175, and the last at 425.
    for (size_t row = 0; row < 6; ++row)
        EXPECT_FLOAT_EQ(RowAt(window, row).mPicture.GetBox().GetMin().x, 175.0f + 50.0f * row) << row;
    const Row& hero = RowAt(window, 0);
    // The tick starts 25 pixels right of its picture's left edge, the selection marker 1 pixel
    // left of it.
    EXPECT_FLOAT_EQ(hero.mYesOrNo.GetBox().GetMin().x, 200.0f);
    EXPECT_FLOAT_EQ(hero.mYesOrNo.GetBox().GetMin().y, 30.0f);
    EXPECT_FLOAT_EQ(hero.mSelected.GetBox().GetMin().x, 174.0f);
    EXPECT_FLOAT_EQ(hero.mSelected.GetBox().GetMin().y, 2.0f);

    const struct
    {
        size_t row;
        OWaction action;
        uint32_t picture;
    } pictures[] = {
        {0, OWaction::None, 1}, {1, OWaction::Climb, 3}, {2, OWaction::Lockpick, 6}, {3, OWaction::None, 0}};
    for (const auto& c : pictures) {
        EXPECT_EQ(RowAt(window, c.row).mAction, c.action) << c.row;
        // RowAt hands out const rows; the cast is there to call GetPicture.
        EXPECT_EQ(const_cast<Row&>(RowAt(window, c.row)).mPicture.GetPicture(), c.picture) << c.row;
    }
    EXPECT_EQ(window.GetAddedWidgets().size(), 3u * 3 + 3) << "the places show no tick and no marker";
}

TEST_F(Requirements, TheTeamMeetsWhatItProvidesAndFillsThePlacesInOrder)
{
    OWMission mission(&mProfile);
    OWWidgetRequirements window;
    window.Create(&mission);
    // Folds each row into one number: a requirement gives its tick picture, 0 when met and 1 when
    // not, and a place gives 100 plus its picture, so 100 is an empty place.
    auto ticks = [&]() {
        std::vector<uint32_t> shown;
        for (const auto& row : window.mvectorRequirements)
            shown.push_back(row->mAction != OWaction::None || row->mpCharacter
                                ? row->mYesOrNo.GetPicture()
                                : 100 + row->mPicture.GetPicture());
        return shown;
    };
    EXPECT_FALSE(window.RefreshRequirements({})) << "an empty team never goes";

    std::vector<OWPCDescription*> team = {&Member(mBramlet), &Member(mHero)};
    EXPECT_FALSE(window.RefreshRequirements(team)) << "nobody climbs";
    // The hero meets his own row and takes no place, so only Bramlet fills one, with picture 1.
    EXPECT_EQ(ticks(), (std::vector<uint32_t>{0, 1, 1, 101, 100, 100}));

    team.push_back(&Member(mClimber));
    team.push_back(&Member(mHero));
    EXPECT_FALSE(window.RefreshRequirements(team)) << "nobody picks locks";
    // The climber counts twice: he turns the climb row to 0 and also fills the second place, with
    // picture 8.
    EXPECT_EQ(ticks(), (std::vector<uint32_t>{0, 0, 1, 101, 108, 106})) << "the second hero fills a place";
}

TEST_F(Requirements, ASmallTeamLeavesNoPlaceAndNoMissionLeavesTheWindowEmpty)
{
    // With no slots at all, taking the hero away must give zero places and not wrap round to a
    // huge count; the three requirement rows remain.
    mProfile.slotCount = 0;
    OWMission mission(&mProfile);
    OWWidgetRequirements window;
    window.Create(&mission);
    EXPECT_EQ(window.mvectorRequirements.size(), 3u);
    OWWidgetRequirements empty;
    EXPECT_TRUE(empty.Create(nullptr));
    EXPECT_TRUE(empty.mvectorRequirements.empty());
    EXPECT_TRUE(empty.RefreshSelectedTeam({}));
}

TEST_F(Requirements, ASelectedCharacterLightsWhatHeProvides)
{
    // Set before Create, which gives rows 1 to 3 these actions in this order, after the hero in
    // row 0.
    mProfile.requiredActions = {OWaction::Eat, OWaction::FarmerCarry, OWaction::Jump};
    OWMission mission(&mProfile);
    OWWidgetRequirements window;
    window.Create(&mission);
    OWElementActorPC& pc = AddCharacter();
    pc.mulActions[0] = OWaction::Guzzle;
    // Guzzle sits on the actor itself, the carry in his profile's contextual actions; the window
    // has to look in both. The profile just added must be the last in mProfiles.
    mProfiles.back().contextualActions[0] = OWaction::BramletCarry;
    ZEList<OWElementActorPC*> selected;
    selected.InsertLast(&pc);
    EXPECT_TRUE(window.RefreshSelectedTeam(selected));
    EXPECT_FALSE(RowAt(window, 0).mSelected.mbEnabled) << "he is not the hero";
    EXPECT_TRUE(RowAt(window, 1).mSelected.mbEnabled) << "guzzle stands for eat";
    EXPECT_TRUE(RowAt(window, 2).mSelected.mbEnabled) << "either carry stands for the other";
    EXPECT_FALSE(RowAt(window, 3).mSelected.mbEnabled);
}

TEST_F(Requirements, HoveringARequiredActionAsksToMarkItsCharacters)
{
    OWMission mission(&mProfile);
    OWWidgetRequirements window;
    window.Create(&mission);
    window.AttachToDisplay(0);
    window.SetPosition(ZEGeoBoundingBox2D(0, 0, 640, 50));
    Listener listener;
    // Row 0 is the hero, whose action is None, so hovering over him sends nothing; the list ends
    // up with the one entry from row 2.
    for (const size_t row : {0, 2}) {
        ZEUIInput input;
        const ZEGeoBoundingBox2D& box = RowAt(window, row).mPicture.GetBox();
        input.mpoint = box.GetMin() + (box.GetMax() - box.GetMin()) * 0.5f;
        window.ProcessInput(input);
    }
    EXPECT_EQ(listener.mMarked, std::vector<uint32_t>{static_cast<uint32_t>(OWaction::Lockpick)});
}

}   // namespace
