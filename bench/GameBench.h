// The real game for the benchmarks: the game's services started as the executable starts them, in a
// folder of its own that sees the sample Data, and a mission played in the real game object, frame by
// frame and unpaced, with the fixed seed of the play tests. A frame is timed from the input pump to the
// end of its drawing; the pathfinder's thread then answers the frame's requests before the next one, so
// that every run plays the same way.
#pragma once

#include "play/NPCScene.h"

#include <cstdint>
#include <string>
#include <vector>

class BenchGame : public NPCScene
{
public:
    // The services up, for the length of one benchmark, on a screen of that size.
    BenchGame(uint16_t width, uint16_t height);
    ~BenchGame() override;
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // The gang of five: the hero and four comrades.
    void JoinTheGang();
    // The mission, without its script running, so that no opening sequence holds the start.
    int Start(const std::string& missionFile);
    // One frame; answers its time in milliseconds, the pathfinder's settling left out.
    double TimedFrame();
    int Step() { return Frame(); }
    // Every PC still standing back at full life, so that a fight goes on and the mission does not end
    // in its debriefing, which waits for the player.
    void HealTheGang();
    void End() { Stop(); }
    using Scenario::Engine;
    using Scenario::Game;
    using Scenario::Result;

    // The time under which that fraction of the times lie, by the nearest rank.
    static double Percentile(std::vector<double> times, double fraction);

private:
    void TestBody() override {}
};
