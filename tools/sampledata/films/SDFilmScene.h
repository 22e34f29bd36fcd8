// The two films of the sample data. The prologue pans across the forest at dusk to the hooded archer
// while the title comes up; the epilogue shows the forest at dawn with the closing words. Both carry a
// quiet tune of a plucked string over a drone. The landscape is painted once, in layers, and every frame
// moves the layers by their own share of the pan.
#pragma once

#include "sampledata/art/SDCanvas.h"
#include "sampledata/films/SDFilmWriter.h"

#include <vector>

class SDFilmScene
{
public:
    enum class Kind
    {
        Prologue,
        Epilogue,
    };

    SDFilmScene(Kind kind, const SDFilmShape& shape);

    SDCanvas Frame(int frame) const;
    void Sound(long firstSample, std::vector<std::vector<float>>& channels) const;

private:
    struct Layer
    {
        SDCanvas mCanvas;
        float mfShare;   // of the camera's pan that the layer follows
    };

    float PanAt(float seconds) const;

    Kind mKind;
    SDFilmShape mShape;
    std::vector<Layer> maLayers;
    SDCanvas mTitle;
    SDCanvas mSubtitle;
};
