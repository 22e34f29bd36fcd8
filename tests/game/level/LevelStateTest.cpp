#include "LevelFixture.h"

#include "game/elements/OWElementBonus.h"
#include "game/elements/OWElementFX.h"
#include "game/map/OWRepulsivePoint.h"
#include "game/navigation/OWpathRequest.h"
#include "zelibng/files/ZEFile.h"

#include <functional>

namespace {

constexpr uint32_t kSaveVersion = 48;

class LevelState : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        WriteDayPictures();
        WriteProto();
        WriteMission(1, [](SDChunkWriter& out) { Actors(out, {Slots({TestSlot{}})}); });
        Load();
    }

    bool Save()
    {
        ZEFile file(mFolder / "level.sav", ZEfileMode::Write);
        file.SetVersion(kSaveVersion);
        return mpEngine->Serialize(file);
    }

    bool Restore()
    {
        ZEFile file(mFolder / "level.sav", ZEfileMode::Read);
        file.SetVersion(kSaveVersion);
        return mpEngine->Serialize(file);
    }

    // An element made during play, as a thrown item or a bonus given by a script is.
    OWElementBonus* Made(OWrecordCode code)
    {
        auto* bonus = new OWElementBonus(OWobjectType::BonusAle, false, 1);
        bonus->muwRecordCode = code;
        mpEngine->AddElement(bonus, false, true);
        return bonus;
    }
};

}   // namespace

TEST_F(LevelState, TheEngineComesBackAsItWasSaved)
{
    OWEngine& engine = *mpEngine;
    engine.mulFrame = 1234;
    engine.mulCheatFlags = 2;
    engine.mbFrozen = true;
    engine.mbWon = true;
    engine.mbLost = true;
    engine.mViewOrigin = ZEGeoPoint2D(64.0f, 32.0f);
    engine.mfZoom = 2.0f;
    engine.muwZoomLevel = 2;
    engine.mCameraStart = ZEGeoPoint2D(5.0f, 6.0f);
    engine.muwScrollVerticalStep = 7;
    engine.mShieldVector = ZEGeoVector3D(1.0f, 2.0f, 3.0f);
    engine.InitScriptGlobal(3, -9);
    engine.InitScriptGlobal(40, 12);
    auto* failed = new OWpathRequest;
    failed->muwLayer = 1;
    failed->muwSector = 4;
    failed->mGoal = ZEGeoPoint2D(10.0f, 20.0f);
    failed->mStart = ZEGeoPoint2D(30.0f, 40.0f);
    failed->mulFailureTick = 1200;
    failed->mfDistance = 0.75f;
    failed->mbExtracted = true;
    engine.mlistFailedPathRequests.InsertLast(failed);
    OWElementBonus* given = Made(OWrecordCode::BonusBlazon);
    const uint32_t givenNumber = given->GetCreationNumber();
    // A reinforcement, say, that the script knows by its place in the table.
    const int scriptId = OWScript::AddElement(given);
    engine.mpGameOverElement = given;
    const uint32_t counter = gulCreationCounter;
    const uint32_t repulsiveCounter = gulRepulsivePointCounter;
    ASSERT_TRUE(Save());

    engine.mulFrame = 1;
    engine.mulCheatFlags = 0;
    engine.mbFrozen = false;
    engine.mViewOrigin = ZEGeoPoint2D(0.0f, 0.0f);
    engine.mfZoom = 1.0f;
    engine.muwScrollVerticalStep = 0;
    engine.mShieldVector = ZEGeoVector3D(0.0f, 0.0f, 0.0f);
    engine.marrayScriptGlobals.Destroy();
    engine.mpGameOverElement = nullptr;
    Made(OWrecordCode::BonusAle);   // made after the save: gone after loading
    ASSERT_TRUE(Restore());

    EXPECT_EQ(engine.mulFrame, 1234u);
    EXPECT_EQ(engine.mulCheatFlags, 2u);
    EXPECT_TRUE(engine.mbFrozen);
    EXPECT_TRUE(engine.mbWon);
    EXPECT_FALSE(engine.mbLost);   // the ends of a mission are decided anew
    EXPECT_EQ(engine.mfZoom, 2.0f);
    EXPECT_EQ(engine.mViewOrigin, ZEGeoPoint2D(64.0f, 32.0f));
    EXPECT_EQ(engine.muwZoomLevel, 2);
    EXPECT_EQ(engine.muwScrollVerticalStep, 7);
    EXPECT_EQ(engine.mShieldVector.z, 3.0f);
    EXPECT_EQ(gulCreationCounter, counter);
    EXPECT_EQ(gulRepulsivePointCounter, repulsiveCounter);
    ASSERT_EQ(engine.marrayScriptGlobals.Size(), 56u);
    EXPECT_EQ(engine.GetScriptGlobal(3), -9);
    EXPECT_EQ(engine.GetScriptGlobal(40), 12);
    ASSERT_EQ(engine.mlistFailedPathRequests.Size(), 1u);
    const OWpathRequest* request = engine.mlistFailedPathRequests.Get(0);
    EXPECT_EQ(request->muwLayer, 1);
    EXPECT_EQ(request->muwSector, 4);
    EXPECT_EQ(request->mGoal, ZEGeoPoint2D(10.0f, 20.0f));
    EXPECT_EQ(request->mStart, ZEGeoPoint2D(30.0f, 40.0f));
    EXPECT_EQ(request->mulFailureTick, 1200u);
    EXPECT_EQ(request->mfDistance, 0.75f);
    EXPECT_TRUE(request->mbExtracted);

    // The element made in play is made again, a blazon of its number, and what pointed at it does so
    // again.
    auto* remade = dynamic_cast<OWElementBonus*>(engine.FindElement(givenNumber));
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(remade->GetObjectType(), OWobjectType::BonusBlazon);
    EXPECT_EQ(engine.mpGameOverElement, remade);
    EXPECT_EQ(OWScript::marrayElementsScript.Get(static_cast<unsigned int>(scriptId)), remade);
    EXPECT_EQ(engine.marrayElements.Size(), 1u);
    // The slot's entry, empty, stays where the script finds it.
    EXPECT_EQ(OWScript::marrayElementsScript.Get(engine.muiFirstSlotScriptIndex), nullptr);
}

TEST_F(LevelState, ValuesThatCannotBeTheEnginesFailTheLoad)
{
    const struct
    {
        const char* what;
        std::function<void(OWEngine&)> spoil;
    } cases[] = {
        {"zoom level beyond the table", [](OWEngine& e) { e.muwZoomLevel = 3; }},
        {"scroll step beyond the ramp", [](OWEngine& e) { e.muwScrollHorizontalStep = 32; }},
        {"camera ramp beyond the ramp", [](OWEngine& e) { e.muwCameraRamp = 40; }},
        {"zoom of nothing", [](OWEngine& e) { e.mfZoom = 0.0f; }},
        {"a zoom factor of nothing", [](OWEngine& e) { e.mafZoomLevels[0] = 0.0f; }},
        {"an element no code makes again", [this](OWEngine&) { Made(static_cast<OWrecordCode>(0x7777)); }},
    };
    for (const auto& c : cases) {
        mpEngine.reset();
        OWScript::ClearLevelTables();
        Load();
        c.spoil(*mpEngine);
        ASSERT_TRUE(Save()) << c.what;
        EXPECT_FALSE(Restore()) << c.what;
    }
}

TEST_F(LevelState, ATruncatedSaveFailsAndSaysSo)
{
    ASSERT_TRUE(Save());
    const std::string bytes = mFolder.Read("level.sav");
    for (size_t length : {size_t(0), size_t(3), size_t(60), bytes.size() / 2, bytes.size() - 1}) {
        mFolder.Write("level.sav", bytes.substr(0, length));
        EXPECT_FALSE(Restore()) << length;
    }
}

TEST_F(LevelState, ElementReferencesAreCreationNumbers)
{
    OWEngine& engine = *mpEngine;
    OWElementBonus* bonus = Made(OWrecordCode::BonusAle);
    auto* animation = new OWElementFX(OWelementKind::FX);
    engine.AddElement(animation, false, true);
    {
        ZEFile file(mFolder / "refs", ZEfileMode::Write);
        OWElement* none = nullptr;
        OWElement* any = bonus;
        OWElementFX* fx = animation;
        ASSERT_TRUE(OWEngine::SerializeElementPointer(file, none));
        ASSERT_TRUE(OWEngine::SerializeElementPointer(file, any));
        ASSERT_TRUE(OWEngine::SerializeElementPointer(file, fx));
        uint32_t unknown = 0x00BADBAD;
        file.Serialize(unknown);
    }
    const std::string bytes = mFolder.Read("refs");
    ASSERT_EQ(bytes.size(), 16u);
    EXPECT_EQ(bytes.substr(0, 4), std::string(4, '\xFF'));

    ZEFile file(mFolder / "refs", ZEfileMode::Read);
    OWElement* none = bonus;
    OWElement* any = nullptr;
    OWElementBonus* wrongKind = bonus;   // the animation's number, read into a bonus
    OWElement* unknown = bonus;
    ASSERT_TRUE(OWEngine::SerializeElementPointer(file, none));
    ASSERT_TRUE(OWEngine::SerializeElementPointer(file, any));
    ASSERT_TRUE(OWEngine::SerializeElementPointer(file, wrongKind));
    ASSERT_TRUE(OWEngine::SerializeElementPointer(file, unknown));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(any, bonus);
    EXPECT_EQ(wrongKind, nullptr);
    EXPECT_EQ(unknown, nullptr);
    OWElement* past = bonus;
    EXPECT_FALSE(OWEngine::SerializeElementPointer(file, past));
}
