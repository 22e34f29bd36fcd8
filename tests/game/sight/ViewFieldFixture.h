// A level of sight obstacles on a grid, a view surface and a background picture on the test screen,
// and the view field that paints over them, as the level engine sets them up.
#pragma once

#include "game/map/OWFastFindGrid.h"
#include "game/map/OWSector.h"
#include "game/sight/OWShadowPolygon.h"
#include "game/sight/OWSightObstacle.h"
#include "zelibng/graphics/ZEDrawViewport.h"

#include "support/TestScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

class ViewFieldTest : public testing::Test
{
protected:
    static constexpr uint16_t kBlocks = 32;   // a map of 2048 by 2048
    static constexpr uint16_t kWidth = 640;
    static constexpr uint16_t kHeight = 480;
    static constexpr uint16_t kMapSize = kBlocks * 64;
    // Never painted: every mixed 5-6-5 pixel has the lowest green bit clear.
    static constexpr uint16_t kUnpainted = 0xFFFF;

    ViewFieldTest() : mDraw(TestScreen())
    {
        gulTotalNumberOfSightObstacles = 0;
        gswTotalNumberOfSectors = 0;
        mpGrid = std::make_unique<OWFastFindGrid>();
        mpGrid->SizeMap(kBlocks, kBlocks);
        mpGrid->SetLayerCount(1);
        mTarget = mDraw.CreateSurface(kWidth, kHeight, 0, false);
        mBackground = mDraw.CreateSurface(kMapSize, kMapSize, 0, false);
    }
    ~ViewFieldTest() override
    {
        mpField.reset();
        mDraw.DeleteSurface(mTarget);
        mDraw.DeleteSurface(mBackground);
    }

    // A prism standing on the ground (or floating from bottom) over the outline, listed clockwise on
    // the screen, as the level's records give them.
    OWSightObstacle* AddPrism(std::initializer_list<ZEGeoPoint2D> outline, float top, float bottom = 0.0f,
                              OWsightObstacleTypes kind = {OWsightObstacleType::Projectiles,
                                                           OWsightObstacleType::Sight})
    {
        auto* obstacle = new OWSightObstacle(kind);
        ZEGeoBoundingBox2D drawn;
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (const ZEGeoPoint2D& p : outline) {
            obstacle->mPoints.InsertLast({.mfX = p.x, .mfY = p.y, .mfTop = top, .mfBottom = bottom});
            obstacle->mPolygon.AddLast(p);
            drawn.Expand(ZEGeoPoint2D(p.x, p.y - top));
            minX = std::min(minX, p.x), minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
        }
        obstacle->mPolygon.UpdateSpeciesOfPolygon();
        obstacle->mbOnGround = bottom == 0.0f;
        // Short outlines keep planes on defined points, as the level reader leaves them.
        const auto corner = [&](unsigned int k, float z) {
            if (k >= obstacle->mPoints.Size())
                return ZEGeoPoint3D(static_cast<float>(k), static_cast<float>(k * k), z);
            const OWObstaclePoint& p = obstacle->mPoints.Get(k);
            return ZEGeoPoint3D(p.mfX, p.mfY, z);
        };
        obstacle->mTopPlane.SetPoints(corner(1, top), corner(2, top), corner(0, top)).InitializeAll();
        obstacle->mBottomPlane.SetPoints(corner(1, bottom), corner(2, bottom), corner(0, bottom))
            .InitializeAll();
        if (obstacle->mTopPlane.GetNormal().z < 0.0f) {
            obstacle->mTopPlane.SetPoints(corner(1, top), corner(0, top), corner(2, top)).InitializeAll();
            obstacle->mBottomPlane.SetPoints(corner(1, bottom), corner(0, bottom), corner(2, bottom))
                .InitializeAll();
        }
        obstacle->mBox3D.SetTopLeftFront({minX, minY, bottom});
        obstacle->mBox3D.SetBottomRightBack({maxX, maxY, top});
        obstacle->mBox2D = ZEGeoBoundingBox2D(minX, minY, maxX, maxY);
        obstacle->mScreenBox = ZEGeoBoundingBox2D(minX, drawn.GetMin().y, maxX, drawn.GetMax().y);
        mpGrid->AddObstacle(obstacle, 0, true);
        return obstacle;
    }

    // The grid is done and the view field made, as at the start of a mission.
    void Start(bool pattern = false)
    {
        mpGrid->Finalize();
        mpField = std::make_unique<OWShadowPolygon>();
        mpField->Initialize(pattern, kWidth, kHeight);
        mpField->mulBackgroundSurface = mBackground;
    }

    void Fill(uint32_t surface, uint16_t colour)
    {
        ZEDrawViewport view;
        ASSERT_TRUE(mDraw.GetSurfaceViewport(surface, view, 0));
        for (int y = 0; y < view.muwHeight; ++y)
            std::fill_n(view.mpPixels + static_cast<size_t>(y) * (view.mulPitch / 2), view.muwWidth, colour);
        mDraw.ReleaseSurfaceViewport(view);
    }

    std::vector<uint16_t> Read(uint32_t surface)
    {
        ZEDrawViewport view;
        std::vector<uint16_t> pixels;
        EXPECT_TRUE(mDraw.GetSurfaceViewport(surface, view, 0));
        for (int y = 0; y < view.muwHeight; ++y)
            for (int x = 0; x < view.muwWidth; ++x)
                pixels.push_back(view.mpPixels[static_cast<size_t>(y) * (view.mulPitch / 2) + x]);
        mDraw.ReleaseSurfaceViewport(view);
        return pixels;
    }

    static OWviewParameters Looking(ZEGeoVector2D direction, float halfAngle, uint16_t radius)
    {
        OWviewParameters parameters;
        parameters.mDirection = direction;
        parameters.mfHalfAngle = halfAngle;
        parameters.muwEffectiveRadius = radius;
        return parameters;
    }

    // The view box of the zoom with its minimum at the corner.
    static ZEGeoBoundingBox2D View(ZEGeoPoint2D corner, float zoom)
    {
        return {corner, corner + ZEGeoVector2D(kWidth / zoom, kHeight / zoom)};
    }

    void Paint(const ZEGeoPoint3D& eye, const OWviewParameters& parameters, ZEGeoPoint2D corner, float zoom)
    {
        mpField->DisplayDebug(View(corner, zoom), zoom, nullptr, eye, parameters, mTarget);
    }

    ZEDrawManager& mDraw;
    std::unique_ptr<OWFastFindGrid> mpGrid;
    std::unique_ptr<OWShadowPolygon> mpField;
    uint32_t mTarget = 0;
    uint32_t mBackground = 0;
};
