// A level engine with a view of the test screen over a map whose every pixel tells where it lies, so
// that a test can check each pixel of the view against the map point it should show.
#pragma once

#include "game/core/OWDrawManager.h"
#include "game/core/OWMessage.h"
#include "game/core/OWReceiverInterface.h"
#include "game/level/OWEngine.h"
#include "game/loop/OWMessenger.h"
#include "support/TestScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Hands the zoom messages that the engine sends itself back to its handlers, as the message dispatch
// of the game does, and records every simple message.
class ZoomRelay : public OWReceiverInterface
{
public:
    explicit ZoomRelay(OWEngine& engine) : mEngine(engine) {}
    void ReceiveMessage(const OWMessage& message) override;

    std::vector<OWsubTypeSimpleMessage> mSeen;
    std::vector<uint32_t> mParameters;

private:
    OWEngine& mEngine;
};

class ViewFixture : public ::testing::Test
{
protected:
    static constexpr uint16_t kScreenWidth = 640;
    static constexpr uint16_t kScreenHeight = 480;

    void SetUp() override;
    void TearDown() override;

    // A map of that size, and a view at that zoom; the view surface is made anew.
    void MakeMap(uint16_t width, uint16_t height);
    void SetZoom(float zoom);
    // The background's pixel at a map point; outside the map, black.
    uint16_t MapPixel(int32_t x, int32_t y) const;
    // The first screen pixel of the map part of the view that does not show what the origin and the
    // zoom say it should, as "x,y: got, wanted"; empty when all match.
    std::string FirstWrongPixel() const;
    // Runs frames until no zoom is under way; answers the number of frames.
    int DrawUntilZoomEnds();
    void SaveScreen(const std::string& name) const;
    void Forward(OWsubTypeSimpleMessage message, uint32_t parameter = 0);

    ZEDrawManager* mpScreen = nullptr;
    std::unique_ptr<OWDrawManager> mpMapDrawing;
    std::unique_ptr<OWMessenger> mpMessenger;
    std::unique_ptr<OWEngine> mpEngine;
    std::unique_ptr<ZoomRelay> mpRelay;
};
