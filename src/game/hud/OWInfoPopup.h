// The small window that shows a player character's two combat ratings while the player asks for it in
// the hideout: a row of up to five pictures for its fighting and, with a bow, a second row for its
// shooting, over a background sized for one or two rows. The game owns one for the whole mission; it
// has no input of its own and stays on the screen wherever it is shown.
#pragma once

#include "game/widgets/OWWidgetPicture.h"
#include "game/widgets/OWWindow.h"
#include "zelibng/geometry/ZEGeoBoundingBox2D.h"
#include "zelibng/geometry/ZEGeoPoint2D.h"
#include "zelibng/geometry/ZEGeoVector2D.h"
#include "zelibng/ui/ZEUIRendererShadow.h"
#include "zelibng/ui/ZEWidgetPicture.h"

#include <array>
#include <cstdint>

class OWElementActorPC;

class OWInfoPopup : public OWWindow
{
public:
    static constexpr std::size_t kPictureCount = 5;
    static constexpr float kPictureSpacing = 16;
    // A rating of 0 to 19 shows one picture, each further 20 one more.
    static constexpr unsigned kRatingPerPicture = 20;
    static constexpr int kOneRowBackgroundResource = 218;
    static constexpr int kTwoRowBackgroundResource = 219;
    static constexpr int kFightingResource = 217;
    static constexpr int kShootingResource = 216;

    // From the point the popup is shown at to its top-left corner.
    inline static const ZEGeoVector2D vPositionOffset{25, 10};

    using Pictures = std::array<ZEWidgetPicture<ZEUIRendererShadow>, kPictureCount>;

    OWInfoPopup();
    ~OWInfoPopup() override;

    using OWWindow::Create;
    bool Create();

    // Shows the character's ratings; null shows nothing.
    void Update(const OWElementActorPC* character);

    // Kept on the screen: a box beyond the right or bottom edge moves back in.
    void SetPosition(const ZEGeoBoundingBox2D& box) override;
    // The popup's corner goes to the point plus vPositionOffset.
    void SetPosition(const ZEGeoPoint2D& point) override;

private:
    void CreatePictures(Pictures& pictures, const ZEGeoPoint2D& start, int resource);
    void UpdatePictures(Pictures& pictures, unsigned int value, bool hide);
    void UpdateBackground(bool shown, bool twoRows);
    void RemovePictures(Pictures& pictures);

    OWWidgetPicture mOneRowBackground;
    OWWidgetPicture mTwoRowBackground;
    Pictures mFightingPictures;
    Pictures mShootingPictures;
};
