// The sprite bank with its dictionary, opened as the game starts and every frame unpacked.
#include "FuzzInput.h"

#include "game/sprites/OWFrameHolder.h"

FuzzTarget MakeFuzzTarget()
{
    MakeReaderFolder();
    return {{"Data/tarlenkestrow.dic", "Data/tarlenkestrow.bks"}, [] {
                OWFrameHolder holder;
                if (!holder.InitializeSpriteBank())
                    return;
                for (uint32_t frame = 0; frame < holder.GetNumberOfFrames(); ++frame)
                    holder.GetPackedData(frame);
            }};
}
