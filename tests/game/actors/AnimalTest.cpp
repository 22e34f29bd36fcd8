// The animal's own reactions in the actors' yard: its periods, its home, its walks and its lock.
#include "ActorLevel.h"

#include "game/actors/OWElementActorAnimal.h"
#include "game/sequences/OWSequenceElement.h"
#include "support/ShadowedSprite.h"
#include "support/TestScreen.h"
#include "zelibng/files/ZEFile.h"

#include <cstdio>
#include <cstdlib>

namespace {

using Animal = OWElementActorAnimal;

}   // namespace

// Puts animals into the actors' yard and steers their clock by hand. The register counter and the
// pointer to the frame counter are static, so SetUp sets both anew and no test depends on the
// animals of the one before.
class AnimalYard : public ActorLevel
{
protected:
    // The animal is stood at its place before it is given a home, because the territory is laid
    // round the point where it stands: one made at x 120 has a territory centred on 120. Keep
    // takes the ownership, so the returned pointer is only borrowed.
    Animal* MakeAnimal(OWspecies species, const ZEGeoPoint2D& at)
    {
        auto animal = std::make_unique<Animal>(species);
        Stand(*animal, at, ZEGeoBoundingBox2D(-2, -1, 2, 1));
        animal->InitAnimal();
        animal->ThisIsYourNewHome();
        return Keep(std::move(animal));
    }

    // The ticks of the next frames on which the animal has its period.
    std::vector<uint32_t> PeriodTicks(Animal& animal, int frames)
    {
        std::vector<uint32_t> ticks;
        for (int i = 0; i < frames; ++i) {
            // A period shows only as a change of the wait countdown, so the caller must first set
            // a wait that does not run out within the frames. The frame number is raised before
            // Hourglass, so a run from 0 begins with frame 1.
            const uint16_t before = animal.muwWaitCountdown;
            ++mpEngine->mulFrame;
            animal.Hourglass();
            if (animal.muwWaitCountdown != before)
                ticks.push_back(mpEngine->mulFrame);
        }
        return ticks;
    }

    void SetUp() override
    {
        ActorLevel::SetUp();
        Animal::muwRegisterNumberCounter = 0;
        Animal::mpUniversalFrameCounter = &mpEngine->mulFrame;
        // The map is made as large as the level, since goals are judged against this size and not
        // against the grid.
        mpEngine->mMapSize =
            ZEGeoVector2D(static_cast<float>(spLevel->GetWidth()), static_cast<float>(spLevel->GetHeight()));
    }
};

TEST_F(AnimalYard, PeriodsOfTwoAnimalsFallThreeTicksApartAndTheCounterRestarts)
{
    Animal* first = MakeAnimal(OWspecies::Species2, {100, 100});
    Animal* second = MakeAnimal(OWspecies::Species2, {100, 200});
    EXPECT_EQ(first->muwRegisterNumber, 0);
    EXPECT_EQ(second->muwRegisterNumber, 1);
    // A long wait counts down once a period.
    first->muwWaitCountdown = second->muwWaitCountdown = 1000;
    // Both runs start from frame 0 so that their ticks can be compared. In frames 1 to 35 the
    // first animal has its period at 7 and 23, the second at 10 and 26; the next ones, 39 and 42,
    // lie beyond the run.
    mpEngine->mulFrame = 0;
    const std::vector<uint32_t> a = PeriodTicks(*first, 35);
    mpEngine->mulFrame = 0;
    const std::vector<uint32_t> b = PeriodTicks(*second, 35);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(a[0] % 16, 7u);
    EXPECT_EQ(a[1] - a[0], 16u);
    EXPECT_EQ(b[0] - a[0], 3u);

    // The engine's list holds a plain pointer, so the animal is taken out of it before pop_back
    // destroys it. The counter then reads 0 although the first animal still lives: it is reset,
    // not counted down by one.
    mpEngine->marrayElements.Delete(static_cast<unsigned>(mpEngine->marrayElements.Find(second)));
    mActors.pop_back();
    EXPECT_EQ(Animal::muwRegisterNumberCounter, 0) << "a destroyed animal resets the counter";
}

TEST_F(AnimalYard, WhoWalksOfItsOwn)
{
    const struct
    {
        const char* what;
        OWspecies species;
        bool walks;
    } cases[] = {
        {"a species 7 animal stays put", OWspecies::Species7, false},
        {"a species 1 animal sets off", OWspecies::Species1, true},
        {"a species 6 animal sets off", OWspecies::Species6, true},
    };
    for (const auto& c : cases) {
        Animal* animal = MakeAnimal(c.species, {100, 250});
        animal->muwWaitCountdown = 0;
        // With the wait at 0 the periodic step is called directly, without running frames up to
        // the animal's tick. A walk becomes the current element only once the sequence manager has
        // had its turn.
        animal->The16thFrame();
        OWSequenceManager::mpInstance->Hourglass();
        EXPECT_EQ(animal->mpCurrentElement != nullptr, c.walks) << c.what;
        EXPECT_EQ(animal->mulState == Animal::State::Walking, c.walks) << c.what;
    }
}

TEST_F(AnimalYard, AWalkOffTheMapIsRefusedAndTheNextTurnsFurther)
{
    // At the edge of the map, facing off it, with a territory that holds it: every walk leaves the map.
    Animal* animal = MakeAnimal(OWspecies::Species2, {3, 250});
    animal->mSprite.muwDirection = 12;   // to the left
    // The box reaches 100 beyond the left edge, so it is not the territory that rules out a walk
    // to the left but the edge of the map.
    animal->mTerritoryBox = ZEGeoBoundingBox2D(-100, 150, 100, 350);
    std::srand(7);
    for (int tries = 1; tries <= 10; ++tries) {
        animal->muwWaitCountdown = 0;
        animal->mulState = Animal::State::Idle;
        animal->WalkSomewhere();
        if (animal->mulState == Animal::State::Walking)
            break;
        // Each refusal adds one to the bonus up to 8, so after try 3 it is 3, and after tries 9
        // and 10 it is still 8.
        EXPECT_EQ(animal->muwTurnBonus, std::min(tries, 8)) << tries;
        EXPECT_EQ(animal->muwWaitCountdown, 0) << "it tries again at its next period";
    }
}

TEST_F(AnimalYard, AGoalOffTheMapIsRefusedThoughTheGridReachesFurther)
{
    Animal* animal = MakeAnimal(OWspecies::Species2, {100, 250});
    const float width = mpEngine->mMapSize.x;
    const float height = mpEngine->mMapSize.y;
    // The grid keeps a few rows below the map; they are no part of it.
    ASSERT_GT(OWFastFindGrid::kBlockSize * mpEngine->mpFastFindGrid->muwHeight, height + 10);
    // The borders themselves are outside: 0, the width and the height are refused, while 10 above
    // the lower edge is taken. The goal 10 below that edge still lies in the grid, so the grid's
    // end cannot be what refuses it.
    const struct
    {
        ZEGeoPoint2D goal;
        bool taken;
    } cases[] = {
        {{100, height - 10}, true}, {{100, height + 10}, false}, {{100, height}, false},
        {{width, 250}, false},      {{0, 250}, false},           {{100, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(animal->GoTo(c.goal, 0), c.taken) << c.goal.x << "," << c.goal.y;
}

TEST_F(AnimalYard, ALockedAnimalIgnoresItsStimuliAndUnlockingMakesItsPlaceItsHome)
{
    Animal* animal = MakeAnimal(OWspecies::Species1, {100, 250});
    Launch(new OWSequenceElement(1, OWcommand::LockAI, animal));
    OWSequenceManager::mpInstance->Hourglass();
    ASSERT_TRUE(animal->mbLocked);
    // The manager gets a turn after the stimulus as well, so a walk that had been launched would
    // show in the current element.
    animal->Think(Animal::Stimulus::Walk);
    OWSequenceManager::mpInstance->Hourglass();
    EXPECT_EQ(animal->mulState, Animal::State::Idle);
    EXPECT_EQ(animal->mpCurrentElement, nullptr);

    // The move comes before the unlocking, so the territory, first centred on 100, 250, has to be
    // laid anew round 150, 260.
    Place(*animal, {150, 260}, Yard());
    Launch(new OWSequenceElement(1, OWcommand::UnlockAI, animal));
    OWSequenceManager::mpInstance->Hourglass();
    EXPECT_FALSE(animal->mbLocked);
    EXPECT_EQ(animal->mTerritoryBox.GetCenter().x, 150.0f);
    EXPECT_EQ(animal->mTerritoryBox.GetCenter().y, 260.0f);
}

TEST_F(AnimalYard, TheFleeCountdownStopsOnlyWhenTheStateLeavesTheLastOneGiven)
{
    // Species 7 neither startles nor walks of its own: its state changes only by the stimuli below.
    Animal* animal = MakeAnimal(OWspecies::Species7, {100, 250});
    animal->mulState = Animal::State::Walking;
    animal->mulLastState = Animal::State::Walking;
    animal->muwFleeCountdown = 3;
    animal->Think(Animal::Stimulus::Startle);
    EXPECT_EQ(animal->muwFleeCountdown, 3) << "the state is still the last one";

    animal->Think(Animal::Stimulus::MovementDone);
    EXPECT_EQ(animal->mulState, Animal::State::Idle);
    EXPECT_EQ(animal->muwFleeCountdown, 0);
    EXPECT_EQ(animal->mulLastState, Animal::State::Walking) << "a stimulus does not move the last state on";

    // The countdown is set again to show that the comparison is with the last state, still
    // Walking, and not with the state just before the stimulus: this Startle leaves Idle as it is
    // and still clears the 3.
    animal->muwFleeCountdown = 3;
    animal->Think(Animal::Stimulus::Startle);
    EXPECT_EQ(animal->muwFleeCountdown, 0) << "idle still differs from the last state";
}

TEST_F(AnimalYard, BoxesAndSizesOfTheSpecies)
{
    const struct
    {
        OWspecies species;
        bool restless;
        bool startles;
        uint16_t size;
    } cases[] = {
        {OWspecies::Species0, false, false, 2}, {OWspecies::Species1, true, true, 1},
        {OWspecies::Species3, true, true, 0},   {OWspecies::Species4, true, false, 1},
        {OWspecies::Species7, false, false, 0}, {OWspecies::Species8, false, false, 3},
    };
    for (const auto& c : cases) {
        Animal* animal = MakeAnimal(c.species, {100, 250});
        EXPECT_EQ(animal->mRestlessBox.IsSomewhere(), c.restless) << static_cast<int>(c.species);
        EXPECT_EQ(animal->mStartleBox.IsSomewhere(), c.startles) << static_cast<int>(c.species);
        EXPECT_EQ(animal->GetAnimalSize(), c.size) << static_cast<int>(c.species);
    }
    // Species 1's startle box is 20 wide and squashed as the map is seen.
    Animal* deer = MakeAnimal(OWspecies::Species1, {100, 250});
    // The box is relative to the animal: although it stands at x 100, the right edge is 10, half
    // of 20. The vertical half is 10 times 0.57357645, about 5.74.
    EXPECT_FLOAT_EQ(deer->mStartleBox.GetMax().x, 10.0f);
    EXPECT_FLOAT_EQ(deer->mStartleBox.GetMax().y, 10.0f * 0.57357645f);
}

TEST_F(AnimalYard, AStartledAnimalRunsAwayFromWhatStartledIt)
{
    Animal* animal = MakeAnimal(OWspecies::Species3, {100, 250});
    OWElementActorHuman* walker = Walker({105, 250});
    (void)walker;
    animal->The16thFrame();
    OWSequenceManager::mpInstance->Hourglass();
    EXPECT_EQ(animal->mulState, Animal::State::Startled);
    // The position is read only when the animal is idle again, after its run. The walker stood 5
    // to its right, so running away means ending left of 100.
    ASSERT_TRUE(RunUntil([&] { return animal->mulState == Animal::State::Idle; }));
    EXPECT_LT(animal->mSprite.mpointMapPosition.x, 100.0f);
}

TEST_F(AnimalYard, SaveAndLoadKeepItsState)
{
    Animal* animal = MakeAnimal(OWspecies::Species5, {120, 260});
    animal->mulState = Animal::State::Restless;
    animal->muwWaitCountdown = 9;
    animal->muwTurnBonus = 4;
    animal->mbPCNear = true;
    animal->mStimulusPoint = ZEGeoPoint2D(7, 8);
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::tmpfile(), &std::fclose);
    {
        ZEFile out(stream.get(), false);
        ASSERT_TRUE(animal->Serialize(out));
    }
    // C asks for a flush or a repositioning between writing and reading on one stream; the rewind
    // also puts the reader at the start of the saved data.
    std::fflush(stream.get());
    std::rewind(stream.get());
    // The copy starts as another species and is given no home, so species 5 and the territory
    // centre of 120 can have come only from the stream.
    Animal copy(OWspecies::Species0);
    ZEFile in(stream.get(), true);
    ASSERT_TRUE(copy.Serialize(in));
    EXPECT_EQ(copy.mulSpecies, OWspecies::Species5);
    EXPECT_EQ(copy.mulState, Animal::State::Restless);
    EXPECT_EQ(copy.muwWaitCountdown, 9);
    EXPECT_EQ(copy.muwTurnBonus, 4);
    EXPECT_TRUE(copy.mbPCNear);
    EXPECT_EQ(copy.mStimulusPoint.x, 7.0f);
    EXPECT_EQ(copy.mTerritoryBox.GetCenter().x, 120.0f);
}

// An animal is drawn as the other characters are, its outline in its secondary colour.
TEST_F(AnimalYard, TheOutlineIsDrawnInTheSecondaryColour)
{
    using namespace shadowedsprite;
    ZEDrawManager& screen = TestScreen();
    Animal* animal = MakeAnimal(OWspecies::Species2, {100, 250});
    OWSprite& sprite = animal->mSprite;
    const ShadowedStage stage(sprite, screen);
    sprite.muwMaxWidth = kWidth;
    sprite.muwMaxHeight = kHeight;
    sprite.SetPositionSprite({100, 50});
    constexpr uint16_t kFocus = 0x07E0, kSecondary = 0x001F, kMasked = 0xF800;
    animal->mauwOutlineColours[static_cast<size_t>(OWoutlineColour::Focus)] = kFocus;
    animal->mauwOutlineColours[static_cast<size_t>(OWoutlineColour::Secondary)] = kSecondary;
    animal->mauwOutlineColours[static_cast<size_t>(OWoutlineColour::Masked)] = kMasked;
    animal->muiSurface = screen.CreateSurface(kWidth, kHeight, 0, false);
    animal->muiOutlineSurface = screen.CreateSurface(kWidth + 6, kHeight, 0, false);
    // The animal is drawn on the ground surface and its outline on surface 0, so the two are
    // counted apart. Both are filled with the same background first, so that nothing left from
    // earlier drawing is counted.
    const uint32_t ground = screen.CreateSurface(640, 480, 0, false);
    screen.Fill(ground, nullptr, kGround, ZEBlitFlags());
    screen.Fill(0, nullptr, kGround, ZEBlitFlags());

    animal->mbOutlineRequested = true;
    animal->Refresh(ground, 1.0f, ZEGeoBoundingBox2D(0, 0, 640, 480), 0);
    EXPECT_EQ(CountPixels(screen, ground, kInk), 2) << "the animal itself";
    EXPECT_GT(CountPixels(screen, 0, kSecondary), 0);
    EXPECT_EQ(CountPixels(screen, 0, kFocus), 0);
    EXPECT_FALSE(animal->mbOutlineRequested);

    screen.DeleteSurface(ground);
    screen.DeleteSurface(animal->muiSurface);
    screen.DeleteSurface(animal->muiOutlineSurface);
    // The fixture keeps the animal beyond this body, so its handles go to 0 and it is left with no
    // number of a deleted surface.
    animal->muiSurface = animal->muiOutlineSurface = 0;
}
