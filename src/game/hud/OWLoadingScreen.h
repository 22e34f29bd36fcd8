// The picture shown while a level loads: the level's first picture gives way to its second, pixel by
// pixel in the order of a height field made from a third picture, so that the second one runs in like
// sand as loading progresses. The program's version stands in the top right corner. The level loader
// sets the step text and the progress before each refresh.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class OWMission;
class ZEDrawManager;
class ZEFile;
class ZEFont;
class ZENativeRenderContext;

class OWLoadingScreen
{
public:
    OWLoadingScreen();
    virtual ~OWLoadingScreen();
    OWLoadingScreen(const OWLoadingScreen&) = delete;
    OWLoadingScreen& operator=(const OWLoadingScreen&) = delete;

    bool Initialize(const OWMission* mission, uint32_t levelNumber, float total);
    bool Refresh();
    bool Close();

    static std::string GetDataFile(const OWMission* mission, uint32_t levelNumber);
    uint32_t CreateSurfaceForPicture(ZEFile& file);
    void GenerateSand(ZEFile& file);
    void RenderSand(uint32_t threshold);

    float mfTotal = 0.0f;
    float mfProgress = 0.0f;   // out of mfTotal
    std::unique_ptr<ZEFont> mpLoadingFont;
    std::unique_ptr<ZEFont> mpVersionFont;
    std::unique_ptr<ZENativeRenderContext> mpRenderContext;
    ZEDrawManager* mpDrawManager = nullptr;
    uint32_t mulWidth = 0;
    uint32_t mulHeight = 0;
    uint32_t mulFirstPicture = 0xFFFFFFFF;
    uint32_t mulSecondPicture = 0xFFFFFFFF;
    uint32_t mulText = 0;   // an entry of the screen's string table
};

extern OWLoadingScreen gLoadingScreen;
// One height a screen pixel, row by row, while a level loads; null otherwise.
extern uint8_t* gpHeightField;
