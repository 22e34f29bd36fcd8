/*
 * Checks the items of a level: the shared prototypes, the bonuses copied from them, and the
 * scrolls. Prototypes are created by the fixture and looked up by item type or by record code, and
 * a bonus takes its type from an action, from a type or from the code that opens its record.
 * Bonuses and scrolls are read from hand-built records placed in the yard. Commands are tried in
 * two ways, because a refused instruction changes the state of its element while an unknown
 * immediate command leaves it new.
 */
#include "ElementLevel.h"

#include "game/elements/OWElementBonus.h"
#include "game/elements/OWElementFX.h"
#include "game/elements/OWElementMobile.h"
#include "game/elements/OWElementObjectMaster.h"
#include "game/elements/OWElementScroll.h"
#include "game/sequences/OWSequenceElement.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

namespace {

using namespace elementtests;
using Status = OWElementScroll::Status;

// Adds nothing to the level; it gives these tests a suite name of their own.
class Items : public ElementLevel
{};

// A place record: map point, motion area and floor.
MapRecord& Place(MapRecord& record, int16_t x, int16_t y, uint16_t area, uint16_t layer)
{
    return record.I16(x).I16(y).U16(area).U16(layer);
}

TEST_F(Items, ThereIsOnePrototypeForEachItemType)
{
    for (uint32_t type = 0; type <= static_cast<uint32_t>(OWobjectType::RelicSword); ++type) {
        const OWElementObjectMaster* master =
            OWElementObjectMaster::GetMaster(static_cast<OWobjectType>(type));
        // The types below Ale have no prototype, so code that looks one up by type must be ready
        // for null.
        if (type < static_cast<uint32_t>(OWobjectType::Ale)) {
            EXPECT_EQ(master, nullptr) << type;
            continue;
        }
        ASSERT_NE(master, nullptr) << type;
        EXPECT_EQ(master->GetObjectType(), static_cast<OWobjectType>(type));
        EXPECT_EQ(master->GetKind(), OWelementKind::ObjectMaster);
        EXPECT_NE(master->mSprite.GetCurrentScript(), nullptr) << "its profile is loaded at once";
        // The accessories are drawn in the light's colours, bonuses and relics as they are.
        EXPECT_EQ(master->mbColourVariant, master->muwRecordCode < OWrecordCode::BonusAle) << type;
    }
    EXPECT_EQ(OWElementObjectMaster::GetMaster(OWobjectType::BonusRansom)->muwRecordCode,
              OWrecordCode::BonusRansom);
    // The second lookup goes by record code instead of type, and both must lead to the same kind
    // of prototype.
    EXPECT_EQ(OWElementObjectMaster::GetMaster(OWrecordCode::Coin)->GetObjectType(), OWobjectType::Coin);

    // After this the lookup gives null and not a stale pointer. TearDown deletes the masters once
    // more, so a second call has to find nothing left to do.
    OWElementObjectMaster::DeleteMasters();
    EXPECT_EQ(OWElementObjectMaster::GetMaster(OWobjectType::Arrow), nullptr);
}

TEST_F(Items, ActionsAndTheTypesOfTheirItems)
{
    // None stands for an action without such an item: eating and healing use up the bonus itself,
    // and whistling needs nothing.
    const struct
    {
        OWaction action;
        OWobjectType bonus, accessory;
    } cases[] = {
        {OWaction::Bow, OWobjectType::BonusArrows, OWobjectType::Arrow},
        {OWaction::Purse, OWobjectType::BonusPurses, OWobjectType::Purse},
        {OWaction::Stone, OWobjectType::BonusStones, OWobjectType::Stone},
        {OWaction::Apple, OWobjectType::BonusApples, OWobjectType::Apple},
        {OWaction::Ale, OWobjectType::BonusAle, OWobjectType::Ale},
        {OWaction::Eat, OWobjectType::BonusLegOfLamb, OWobjectType::None},
        {OWaction::Guzzle, OWobjectType::BonusLegOfLamb, OWobjectType::None},
        {OWaction::Heal, OWobjectType::BonusPlants, OWobjectType::None},
        {OWaction::Net, OWobjectType::BonusNets, OWobjectType::Net},
        {OWaction::Wasp, OWobjectType::BonusWaspNests, OWobjectType::WaspNest},
        {OWaction::Whistle, OWobjectType::None, OWobjectType::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OWElementObject::BonusTypeOfAction(c.action), c.bonus) << static_cast<int>(c.action);
        EXPECT_EQ(OWElementObject::AccessoryTypeOfAction(c.action), c.accessory)
            << static_cast<int>(c.action);
    }
    // Two actions share the leg of lamb, so the way back has to settle for one of them, and it is
    // Eat and not Guzzle. Bonus and accessory types both lead back to their action.
    EXPECT_EQ(OWElementObject::ActionOfType(OWobjectType::BonusLegOfLamb), OWaction::Eat);
    EXPECT_EQ(OWElementObject::ActionOfType(OWobjectType::Arrow), OWaction::Bow);
    EXPECT_EQ(OWElementObject::ActionOfType(OWobjectType::RelicCrown), OWaction::None);

    // Made from an action, the bonus finds its own type; made from a type, as the relic below, it
    // finds its action, which for a relic is None.
    OWElementBonus arrows(OWaction::Bow, false, 12);
    EXPECT_EQ(arrows.GetObjectType(), OWobjectType::BonusArrows);
    EXPECT_EQ(arrows.muwRecordCode, OWrecordCode::BonusArrows) << "a copy of its prototype";
    EXPECT_EQ(arrows.muwQuantity, 12);
    OWElementBonus relic(OWobjectType::RelicBook, true, 1);
    EXPECT_EQ(relic.mAction, OWaction::None);
    EXPECT_TRUE(relic.IsRelic());
    EXPECT_EQ(relic.muwMinimapCode, 0) << "a blip has no dot";
    // Revealing changes the flag and the minimap code together, so the dot appears in the same
    // step.
    relic.RevealBlip();
    EXPECT_FALSE(relic.mbBlip);
    EXPECT_EQ(relic.muwMinimapCode, 1);
}

TEST_F(Items, AnItemRefusesEveryCommand)
{
    OWElementBonus ale(OWobjectType::BonusAle, false, 1);
    OWSequenceElement order(1, OWcommand::Take, &ale);
    // Refused rather than ignored, so whoever gave the order can see that it will not be carried
    // out.
    EXPECT_FALSE(ale.Instruct(&order));
    EXPECT_EQ(order.mState, OWsequenceState::Refused);
}

TEST_F(Items, ACommandCarriedOutAtOnceThatTheKindDoesNotKnowDoesNothing)
{
    OWElementBonus ale(OWobjectType::BonusAle, true, 1);
    OWElementFX mill;
    OWElementMobile cart;
    // The list type is written out because the three pointers have different types and could not
    // be deduced as one.
    for (OWElement* element : std::initializer_list<OWElement*>{&ale, &mill, &cart}) {
        for (OWcommand command :
             {OWcommand::RevealBlip, OWcommand::Teleport, OWcommand::LockAI, OWcommand::ReplaceAnimation}) {
            OWSequenceElement order(1, command, element);
            EXPECT_FALSE(element->ExecuteImmediately(&order));
            // The state stays New and does not become Refused: the false result is the only sign
            // that nothing happened.
            EXPECT_EQ(order.mState, OWsequenceState::New)
                << static_cast<int>(element->GetKind()) << " " << static_cast<int>(command);
        }
    }
    // An element of no kind of its own takes no instruction either, and leaves it new.
    OWElement plain(OWelementKind::FX, false);
    OWSequenceElement order(1, OWcommand::Move, &plain);
    EXPECT_FALSE(plain.Instruct(&order));
    EXPECT_EQ(order.mState, OWsequenceState::New);
    EXPECT_TRUE(ale.mbBlip) << "an item is revealed only by those who see or hear it";
}

TEST_F(Items, ABonusRecordReadsBackByItsCode)
{
    MapRecord record;
    // The record opens with the code, as the item type has to be known before the object can be
    // made. Then come the quantity, the place, and the active and blip flags.
    record.U16(static_cast<uint16_t>(OWrecordCode::BonusStones)).U16(7);
    Place(record, 120, 80, mYard, 0).U8(1).U8(1);
    RecordFile file(record);
    // The function returns a plain pointer that the caller owns, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<OWElementBonus> bonus(OWElementBonus::CreateBonusFromMissionStream(*file));
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->GetObjectType(), OWobjectType::BonusStones);
    EXPECT_EQ(bonus->mAction, OWaction::Stone);
    EXPECT_EQ(bonus->muwQuantity, 7);
    EXPECT_EQ(bonus->mSprite.mpointMapPosition, ZEGeoPoint2D(120, 80));
    EXPECT_EQ(bonus->mSprite.mpSector, Yard());
    EXPECT_EQ(bonus->mSprite.muwLayer, 0);
    EXPECT_TRUE(bonus->IsActive());
    EXPECT_TRUE(bonus->mbBlip);
    EXPECT_EQ(file.operator*().GetPosition(), file.operator*().GetSize()) << "the whole record is read";
}

TEST_F(Items, ABonusRecordOfAnotherItemEndsTheLevel)
{
    // A scroll, an accessory and the number 0x4015 are tried. The rest of the record is well
    // formed, so the code alone can be what ends the program.
    for (const OWrecordCode code :
         {OWrecordCode::Scroll, OWrecordCode::Arrow, static_cast<OWrecordCode>(0x4015)}) {
        MapRecord record;
        record.U16(static_cast<uint16_t>(code)).U16(1);
        Place(record, 10, 10, mYard, 0).U8(1).U8(0);
        EXPECT_EXIT(
            {
                RecordFile file(record);
                OWElementBonus::CreateBonusFromMissionStream(*file);
            },
            ::testing::ExitedWithCode(1), "")
            << static_cast<int>(code);
    }
}

TEST_F(Items, AScrollShowsWhileRevealedOrRead)
{
    MapRecord record;
    Place(record, 200, 200, mYard, 0).U8(1).U8(static_cast<uint8_t>(Status::Hidden)).U8(0).U8(0);
    RecordFile file(record);
    OWElementScroll scroll;
    scroll.InitializeFromMissionStream(*file);
    // Reading the record enters the scroll in a static list. A size of 1 also requires that
    // scrolls of earlier tests have taken themselves off it.
    ASSERT_EQ(OWElementScroll::aAllScrolls.Size(), 1u);
    EXPECT_EQ(OWElementScroll::aAllScrolls.Get(0), &scroll);
    EXPECT_FALSE(scroll.IsShown());
    EXPECT_EQ(scroll.muwMinimapCode, 0);
    EXPECT_TRUE(scroll.IsRevealable());

    // Reveal returns the scroll when it changed something and null otherwise, so a caller can tell
    // a new find from a known one.
    EXPECT_EQ(scroll.Reveal(), &scroll);
    EXPECT_EQ(scroll.GetStatus(), Status::Revealed);
    EXPECT_TRUE(scroll.IsShown());
    EXPECT_EQ(scroll.muwMinimapCode, 1);
    EXPECT_EQ(scroll.Reveal(), nullptr) << "only a hidden scroll is revealed";

    // Without its script the PC only reads it.
    EXPECT_FALSE(scroll.IsTaken(nullptr));
    EXPECT_EQ(scroll.GetStatus(), Status::Read);
    EXPECT_TRUE(scroll.IsShown());
    // A read scroll is still drawn on the map but loses its dot, so being shown does not imply a
    // minimap code of 1.
    EXPECT_EQ(scroll.muwMinimapCode, 0);

    // Taking it goes through the status, which switches the element off; setting another status is
    // the way to bring it back.
    scroll.SetStatus(Status::Taken);
    EXPECT_FALSE(scroll.IsActive());
    EXPECT_EQ(scroll.muwMinimapCode, 1);
    scroll.SetStatus(Status::Revealed);
    EXPECT_TRUE(scroll.IsActive()) << "leaving the taken status puts it back";
}

TEST_F(Items, AScrollAnNPCCarriesIsNeverShown)
{
    MapRecord record;
    // Area and floor of 0xFFFF mean no place on the map. The record is active and revealed, so the
    // missing place alone must keep the scroll hidden.
    Place(record, 0, 0, 0xFFFF, 0xFFFF).U8(1).U8(static_cast<uint8_t>(Status::Revealed)).U8(0).U8(0);
    RecordFile file(record);
    OWElementScroll scroll;
    scroll.InitializeFromMissionStream(*file);
    EXPECT_EQ(scroll.mSprite.muwLayer, OWSector::kNoLayer);
    // The sector is null for a carried scroll, so code that handles scrolls may not follow it
    // unchecked.
    EXPECT_EQ(scroll.mSprite.mpSector, nullptr);
    EXPECT_FALSE(scroll.IsShown());
    EXPECT_EQ(scroll.muwMinimapCode, 0);
}

}   // namespace
