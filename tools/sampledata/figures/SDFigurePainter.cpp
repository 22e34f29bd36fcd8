/*
 * Turns a look, a pose and a facing into one picture with its shadow. The constructor of Figure
 * works out the joints in the body's own frame, carries them into the world and lays strokes,
 * discs and polygons over them as parts, each with a colour and a depth. Figure::Paint then sorts
 * the parts from far to near and draws them twice, flattened onto the shadow canvas and upright
 * onto the figure's own. Depth alone decides what covers what, which is why so many steps adjust
 * it.
 */
#include "sampledata/figures/SDFigurePainter.h"

#include "sampledata/art/SDCanvas.h"
#include "sampledata/art/SDPalette.h"
#include "sampledata/figures/SDFigureLook.h"
#include "sampledata/figures/SDPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
// With sixteen facings a step is 22.5 degrees. Facing 0 looks north, away from the viewer, and the
// numbers go clockwise, so 4 looks east.
constexpr float kFacingStep = 360.0f / SDFigure::kFacings;

// The body, in pixels of a figure of scale 1.
constexpr float kFigureScale = 0.92f;   // of every figure, against a door or a tree
constexpr float kThigh = 14;
constexpr float kShin = 14;
constexpr float kAnkle = 1;
constexpr float kFoot = 3.5f;
constexpr float kHipHalf = 3.5f;
constexpr float kTorso = 17;
constexpr float kShoulderHalf = 6;
constexpr float kShoulderDrop = 1.5f;
constexpr float kUpperArm = 10;
constexpr float kForearm = 9.5f;
constexpr float kNeck = 2.5f;
constexpr float kHeadRadius = 4.6f;
constexpr float kChildHeadGrowth = 1.2f;
constexpr float kOverHair = 4;     // what is worn on the head lies over hair and face from every side
constexpr float kLying = 2.5f;     // the height of a body on the ground
constexpr float kLyingTilt = 45;   // turned over this far, a body lies rather than stands

// Widths of the strokes.
constexpr float kThighWidth = 5.2f;
constexpr float kShinWidth = 4.4f;
constexpr float kArmWidth = 3.8f;
constexpr float kTorsoRounding = 5;
constexpr float kHandRadius = 1.7f;
constexpr float kRim = 0.7f;   // the dark rim round every part, so that limbs read against the body
constexpr float kOutlineShade = 0.38f;
constexpr float kFarShade = 0.82f;

// The shadow falls away from a light in the north-west: per pixel of height, this far east and south.
constexpr float kShadowEast = 0.25f;
constexpr float kShadowSouth = 0.25f;
constexpr float kSmallestShadow = 2;   // width of a stroke, radius of a disc
constexpr float kContactRadiusX = 8;
constexpr float kContactRadiusY = 3.5f;
constexpr float kContactHeight = 10;   // above this the figure casts no contact shadow

constexpr float kMountedLift = 4;
constexpr float kHorseBack = 27;
constexpr SDColour kMatte = SDColour{0.30f, 0.32f, 0.22f, 1};
constexpr SDColour kShadowInk = SDColour{0, 0, 0, 1};
constexpr SDColour kSteelBlade = SDColour::FromBytes(214, 218, 226);
constexpr SDColour kHilt = SDColour::FromBytes(120, 84, 40);
constexpr SDColour kLeather = SDColour::FromBytes(96, 60, 32);
constexpr SDColour kRope = SDColour::FromBytes(196, 170, 110);
constexpr SDColour kString = SDColour::FromBytes(236, 230, 210);
constexpr SDColour kFletching = SDColour::FromBytes(240, 236, 226);
constexpr SDColour kEye = SDColour::FromBytes(30, 20, 16);
constexpr SDColour kPlume = SDColour::FromBytes(60, 110, 220);
constexpr SDColour kFeather = SDColour::FromBytes(236, 232, 220);
constexpr SDColour kHorse = SDColour::FromBytes(124, 84, 50);
constexpr SDColour kMane = SDColour::FromBytes(50, 34, 22);
constexpr SDColour kShieldWhite = SDColour::FromBytes(226, 222, 208);
constexpr SDColour kCross = SDColour::FromBytes(176, 36, 30);
constexpr SDColour kVisor = SDColour::FromBytes(20, 20, 24);

struct V3
{
    float x = 0, y = 0, z = 0;
    V3 operator+(const V3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    V3 operator-(const V3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    V3 operator*(float k) const { return {x * k, y * k, z * k}; }
};

// A vector too short to have a direction comes back as straight up, so nothing is divided by zero.
V3 Normalized(const V3& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 1e-4f ? v * (1.0f / length) : V3{0, 0, 1};
}

V3 Lerp(const V3& a, const V3& b, float t)
{
    return a + (b - a) * t;
}

// A limb's direction in the body's frame: x to the right, y forward, z up.
V3 LimbDirection(float pitch, float spread, float side)
{
    // Pitch 0 and spread 0 hang straight down, (0, 0, -1). Pitch 90 points forward, (0, 1, 0), and
    // spread 90 points out to the given side whatever the pitch. The result has length 1, so
    // callers multiply it by the limb's length.
    const float p = pitch * kDegrees;
    const float a = spread * kDegrees;
    return {side * std::sin(a), std::sin(p) * std::cos(a), -std::cos(p) * std::cos(a)};
}

// Rotations about the body's axes through a centre.
V3 Pitched(const V3& p, const V3& centre, float degrees)   // forward is positive
{
    // Turned by 90, a point 10 above the centre ends 10 in front of it: d = (0, 0, 10) becomes (0,
    // 10, 0). Body passes the tilt negated, so a positive tilt falls backward.
    const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    const V3 d = p - centre;
    return centre + V3{d.x, d.y * c + d.z * s, -d.y * s + d.z * c};
}
V3 Turned(const V3& p, const V3& centre, float degrees)   // clockwise seen from above
{
    const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    const V3 d = p - centre;
    return centre + V3{d.x * c + d.y * s, -d.x * s + d.y * c, d.z};
}
V3 Rolled(const V3& p, const V3& centre, float degrees)   // toward the right is positive
{
    const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    const V3 d = p - centre;
    return centre + V3{d.x * c + d.z * s, d.y, -d.x * s + d.z * c};
}

enum class Shape
{
    Stroke,
    Disc,
    Polygon,
};

struct Part
{
    Shape mShape;
    std::vector<V3> mPoints;   // in the world: x east, y north, z up
    float mfWidth;             // a stroke's width, a disc's radius, a polygon's rounding
    SDColour mColour;
    float mfDepth;
    bool mbOutline = true;
    bool mbShadow = true;
};

// Distance along the line of sight, larger being farther. North adds to it and height takes away,
// because the figure is seen from the south and from above. The two scales of Screen are used
// crosswise, which puts this axis at right angles to the screen's vertical.
float DepthOf(const V3& p)
{
    return p.y * SDFigure::kHeightScale - p.z * SDFigure::kGroundScale;
}

SDPoint Screen(const V3& p)
{
    return {SDFigure::kFootX + p.x,
            SDFigure::kFootY - p.y * SDFigure::kGroundScale - p.z * SDFigure::kHeightScale};
}

// A joint 20 above the ground casts its shadow 5 east and 5 south of the spot below it. Points
// under the ground count as lying on it, or their shadow would run back toward the light.
SDPoint ShadowOf(const V3& p)
{
    const float height = std::max(0.0f, p.z);
    return Screen({p.x + kShadowEast * height, p.y - kShadowSouth * height, 0});
}

// Paints the shape, and when an ink is given a dark rim round it, in one pass over its pixels: the
// distance to the shape decides both. A stroke's width, a disc's radius and a polygon's rounding are
// in width.
void Draw(SDCanvas& canvas, Shape shape, const std::vector<SDPoint>& points, float width,
          const SDColour& colour, const SDColour* ink)
{
    // A disc's width is its radius, while strokes and polygons reach half their width beyond their
    // points. A stroke of width 4 gives 2 + 0.7 + 1 = 3.7, the last pixel being room for the soft
    // edge.
    const float reach = (shape == Shape::Disc ? width : width * 0.5f) + kRim + 1;
    const SDRect bounds = SDCanvas::BoundsOf(points).Inset(-reach);
    const float half = shape == Shape::Disc ? width : width * 0.5f;
    // For a stroke the nearest of all its segments counts, so a bent limb is painted as one piece
    // with round joints, and a single point makes a dot. Stroke and disc read points[0] without a
    // check and need at least one point.
    const auto distance = [&](SDPoint p) {
        switch (shape) {
        case Shape::Stroke: {
            float nearest = SDLength(p.x - points[0].x, p.y - points[0].y);
            for (size_t i = 1; i < points.size(); ++i)
                nearest = std::min(nearest, SDDistanceToSegment(p, points[i - 1], points[i]));
            return nearest - half;
        }
        case Shape::Disc: return SDLength(p.x - points[0].x, p.y - points[0].y) - half;
        case Shape::Polygon: return SDDistanceToPolygon(p, points) - half;
        }
        return 1e9f;
    };
    // Clamped to the canvas, so a part that sticks out is cut off; otherwise Blend would be called
    // with coordinates beyond the picture.
    const int left = std::max(0, int(std::floor(bounds.x0)));
    const int top = std::max(0, int(std::floor(bounds.y0)));
    const int right = std::min(canvas.GetWidth(), int(std::ceil(bounds.x1)));
    const int bottom = std::min(canvas.GetHeight(), int(std::ceil(bounds.y1)));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const float d = distance({float(x) + 0.5f, float(y) + 0.5f});
            // The ink goes on first, over the shape grown by kRim, and the fill then covers its
            // inside, so that only the rim stays visible.
            if (ink != nullptr) {
                const float rim = SDCoverage(d - kRim);
                if (rim > 0)
                    canvas.Blend(x, y, *ink, rim);
            }
            const float fill = SDCoverage(d);
            if (fill > 0)
                canvas.Blend(x, y, colour, fill);
        }
}

// The figure being built: its joints in the world and the parts laid over them.
class Figure
{
public:
    // All building happens here; Paint only sorts and draws. The look is kept by reference and
    // must outlive the figure, while the pose is copied because a rider's legs and lift are
    // changed below.
    Figure(const SDFigureLook& look, const SDPose& pose, int facing, bool riderless = false)
        : mLook(look), mPose(pose)
    {
        mfTheta = static_cast<float>(facing) * kFacingStep * kDegrees;
        // A mounted look loses its horse when the pose forbids one or tips the body over, and is
        // then built on foot.
        mbMounted = look.mbMounted && !pose.mbNoMount && pose.mfTilt == 0;
        // For a horse alone only the pitch of the pose's legs is used. The centre depth has to be
        // set before AddHorse, because Add compares each part with it to shade the far side; with
        // a rider, Build sets it.
        if (riderless) {
            mfGaitA = pose.mLegLeft.mfPitch;
            mfGaitB = pose.mLegRight.mfPitch;
            mbMounted = true;
            mfCentreDepth = DepthOf(World({0, 0, kHorseBack}));
            AddHorse();
            return;
        }
        // The stride has to be read before the seated legs replace it in the pose, since it now
        // moves the horse.
        if (mbMounted) {
            mfGaitA = pose.mLegLeft.mfPitch;
            mfGaitB = pose.mLegRight.mfPitch;
            mPose.mLegLeft = mPose.mLegRight = {70, 35, 80};
            // Airborne makes Build hang the pelvis at the height of straight legs instead of
            // lowering it to the bent ones. At scale 1 that is 0.92 * 29 = 26.68, and the mounted
            // lift of 4 brings the seat to 30.68, above the horse's back at 27.
            mPose.mbAirborne = true;
            mPose.mfLift += kMountedLift;
        }
        Build();
    }

    void Paint(SDCanvas& canvas, SDCanvas& shadow)
    {
        // Far parts come first so that near ones paint over them. The sort is stable, so parts of
        // equal depth keep the order in which they were added, the later one on top.
        std::stable_sort(mParts.begin(), mParts.end(),
                         [](const Part& a, const Part& b) { return a.mfDepth > b.mfDepth; });
        // A rider counts as airborne, so the second test is what gives the horse its contact
        // shadow, with a long radius of 8 * 1.7 = 13.6 at scale 1.
        if (!mbAirborneFigure || mbMounted) {
            const float grow = mbMounted ? 1.7f : 1.0f;
            shadow.FillEllipse(Screen({0, 0, 0}), kContactRadiusX * mLook.mfScale * grow,
                               kContactRadiusY * mLook.mfScale * grow, kShadowInk);
        }
        // Small things cast no shadow worth drawing.
        for (const Part& part : mParts) {
            // The width is compared after scaling. At scale 1 the torso's rounding of 5 * 0.92 =
            // 4.6 passes, while the short skirt's 1.84 and the hand's radius of 1.56 do not.
            if (!part.mbShadow || part.mfWidth < kSmallestShadow)
                continue;
            std::vector<SDPoint> points;
            for (const V3& p : part.mPoints)
                points.push_back(ShadowOf(p));
            Draw(shadow, part.mShape, points, part.mShape == Shape::Polygon ? 0 : part.mfWidth, kShadowInk,
                 nullptr);
        }
        for (const Part& part : mParts) {
            std::vector<SDPoint> points;
            for (const V3& p : part.mPoints)
                points.push_back(Screen(p));
            const SDColour ink = part.mColour.Shade(kOutlineShade);
            Draw(canvas, part.mShape, points, part.mfWidth, part.mColour, part.mbOutline ? &ink : nullptr);
        }
    }

private:
    // From the body's frame to the world, after the body's own lean, tilt and lift.
    V3 World(const V3& local) const
    {
        // Only the facing is applied here, so heights pass unchanged. The horse and a levelled
        // lance use this directly, and the rider's lean does not move them.
        const float c = std::cos(mfTheta), s = std::sin(mfTheta);
        return {local.x * c + local.y * s, -local.x * s + local.y * c, local.z};
    }
    V3 Body(const V3& p) const
    {
        // The tilt has to come before mfGround is added, because its pivot is the pelvis at the
        // height it has without the lift.
        V3 q = p;
        if (mPose.mfTilt != 0)
            q = Pitched(q, {0, 0, mfPelvis}, -mPose.mfTilt);
        q.z += mfGround;
        return World(q);
    }
    V3 Upper(const V3& p) const
    {
        // The twist comes first, so the lean still bows the trunk along the body's forward axis
        // and not toward where the shoulders point. Legs go through Body alone and stay put while
        // the trunk moves.
        const V3 pelvis{0, 0, mfPelvis};
        V3 q = Turned(p, pelvis, mPose.mfTwist);
        q = Pitched(q, pelvis, mPose.mfLean + mLook.mfStoop);
        if (mPose.mfRoll != 0)
            q = Rolled(q, pelvis, mPose.mfRoll);
        return Body(q);
    }
    V3 BodyVector(const V3& v) const { return Body(v) - Body({0, 0, 0}); }
    V3 UpperVector(const V3& v) const { return Upper(v) - Upper({0, 0, 0}); }

    float Scale(float length) const { return length * mLook.mfScale * kFigureScale; }
    bool IsBlip() const { return mLook.mFamily == SDFamily::Blip; }

    // Stores a part under the depth of the mean of its points, which must not be empty; a negative
    // bias brings it nearer. Several callers then overwrite mParts.back().mfDepth, which has to
    // happen before the next Add. The far shade is settled here and does not follow such a change.
    void Add(Shape shape, std::vector<V3> points, float width, SDColour colour, float depthBias = 0,
             bool outline = true)
    {
        V3 centre;
        for (const V3& p : points)
            centre = centre + p;
        centre = centre * (1.0f / static_cast<float>(points.size()));
        const float depth = DepthOf(centre) + depthBias;
        // What lies behind the body's middle is in its own shade.
        if (depth > mfCentreDepth + 1.5f && shape != Shape::Polygon)
            colour = colour.Shade(kFarShade);
        mParts.push_back({shape, std::move(points), width, colour, depth, outline});
    }

    // The order is fixed: the leg joints give mfPelvis, a tilt gives mfGround, and only then do
    // Body and Upper return right positions. The pelvis's depth comes next, since every Add reads
    // it. The leg joints stay in the body's frame until the loop that puts them through Body;
    // after it everything is in the world.
    void Build()
    {
        const float girth = mLook.mfGirth;
        const float hipHalf = Scale(kHipHalf) * girth;
        const float thigh = Scale(kThigh), shin = Scale(kShin);
        // Legs from the pelvis at height 0; the pelvis then rises until the lower foot stands.
        struct Leg
        {
            V3 hip, knee, ankle, toe;
        };
        auto legOf = [&](const SDLimb& limb, float side) {
            Leg leg;
            leg.hip = {side * hipHalf, 0, 0};
            leg.knee = leg.hip + LimbDirection(limb.mfPitch, limb.mfSpread, side) * thigh;
            // A knee bends backward, so the bend is taken from the thigh's pitch, where an elbow
            // adds it. A thigh at 60 with a bend of 60 leaves the shin upright.
            leg.ankle = leg.knee + LimbDirection(limb.mfPitch - limb.mfBend, limb.mfSpread, side) * shin;
            leg.toe = leg.ankle + V3{0, Scale(kFoot), 0};
            return leg;
        };
        Leg left = legOf(mPose.mLegLeft, -1);
        Leg right = legOf(mPose.mLegRight, 1);
        mbAirborneFigure = mPose.mbAirborne || mPose.mfLift > kContactHeight;
        // On the ground the lower ankle is set kAnkle high. With both thighs at pitch 60 and the
        // shins upright, the ankles hang 0.92 * (7 + 14) = 19.32 below the hips, so the pelvis
        // drops from 26.68 to 20.24. In the air the legs can be tucked up without pulling the body
        // down.
        if (mPose.mbAirborne)
            mfPelvis = thigh + shin + Scale(kAnkle);
        else
            mfPelvis = Scale(kAnkle) - std::min(left.ankle.z, right.ankle.z);
        for (Leg* leg : {&left, &right})
            for (V3* p : {&leg->hip, &leg->knee, &leg->ankle, &leg->toe})
                p->z += mfPelvis;
        mfGround = mPose.mfLift;
        if (mPose.mfTilt != 0) {
            // Turned over, the body comes down until its feet, or once it lies, all of it, touch the ground.
            float lowest = 1e9f;
            for (const Leg* leg : {&left, &right})
                for (const V3* p : {&leg->ankle, &leg->toe})
                    lowest = std::min(lowest, Pitched(*p, {0, 0, mfPelvis}, -mPose.mfTilt).z);
            const V3 crown{0, 0, mfPelvis + Scale(kTorso + kNeck + kHeadRadius)};
            lowest = std::min(lowest, Pitched(crown, {0, 0, mfPelvis}, -mPose.mfTilt).z);
            // A straight figure of scale 1, tilted by 90 with no lift, has pelvis, ankles and
            // crown at 26.68, and its toes higher. mfGround becomes 2.5 - 26.68 = -24.18, and the
            // body lies 2.5 above the ground.
            mfGround = mPose.mfLift + (mPose.mfTilt >= kLyingTilt ? kLying : Scale(kAnkle)) - lowest;
        }

        const V3 pelvis = Body({0, 0, mfPelvis});
        mfCentreDepth = DepthOf(pelvis);
        const float shoulderHalf = Scale(kShoulderHalf) * girth;
        const float neckZ = mfPelvis + Scale(kTorso);
        const V3 shoulderL = Upper({-shoulderHalf, 0, neckZ - Scale(kShoulderDrop)});
        const V3 shoulderR = Upper({shoulderHalf, 0, neckZ - Scale(kShoulderDrop)});
        const float headRadius = Scale(kHeadRadius) * (mLook.mfScale < 0.8f ? kChildHeadGrowth : 1.0f);
        const V3 neck = Upper({0, 0, neckZ});
        const V3 head = Upper({0, 0, neckZ + Scale(kNeck) + headRadius});
        // The trunk's own axes in the world. Most of what is worn or carried is offset along them
        // and so follows twist, lean, roll and tilt.
        mForward = UpperVector({0, 1, 0});
        mSide = UpperVector({1, 0, 0});
        mUp = UpperVector({0, 0, 1});

        auto armOf = [&](const SDLimb& limb, float side, V3& elbow, V3& hand) {
            const V3 shoulder{side * shoulderHalf, 0, neckZ - Scale(kShoulderDrop)};
            const V3 e = shoulder + LimbDirection(limb.mfPitch, limb.mfSpread, side) * Scale(kUpperArm);
            const V3 h = e + LimbDirection(limb.mfPitch + limb.mfBend, limb.mfSpread, side) * Scale(kForearm);
            elbow = Upper(e);
            hand = Upper(h);
        };
        V3 elbowL, handL, elbowR, handR;
        armOf(mPose.mArmLeft, -1, elbowL, handL);
        armOf(mPose.mArmRight, 1, elbowR, handR);

        for (Leg* leg : {&left, &right})
            for (V3* p : {&leg->hip, &leg->knee, &leg->ankle, &leg->toe})
                *p = Body(*p);

        if (mbMounted)
            AddHorse();

        const SDColour sleeve = mLook.mTunic.Shade(0.92f);
        // Legs and feet.
        for (const Leg* leg : {&left, &right}) {
            Add(Shape::Stroke, {leg->hip, leg->knee}, Scale(kThighWidth) * std::sqrt(girth), mLook.mLegs);
            Add(Shape::Stroke, {leg->knee, leg->ankle}, Scale(kShinWidth), mLook.mLegs);
            Add(Shape::Stroke, {Lerp(leg->knee, leg->ankle, 0.5f), leg->ankle, leg->toe}, Scale(kShinWidth),
                mLook.mBoots, -0.2f);
        }
        // The body, its skirt and belt.
        const V3 hipL = Lerp(left.hip, right.hip, -0.15f);
        const V3 hipR = Lerp(left.hip, right.hip, 1.15f);
        Add(Shape::Polygon, {shoulderL, shoulderR, hipR, hipL}, Scale(kTorsoRounding) * girth, mLook.mTunic);
        const float legDepth = std::min(DepthOf(left.knee), DepthOf(right.knee));
        // Read while the torso is still the part added last; the short skirt, the belt and the
        // rope take their depth from it.
        const float torsoDepth = mParts.back().mfDepth;
        if (mLook.mbLongDress) {
            const V3 hemL = Lerp(left.hip, left.ankle, 0.92f) - mSide * Scale(2.5f);
            const V3 hemR = Lerp(right.hip, right.ankle, 0.92f) + mSide * Scale(2.5f);
            Add(Shape::Polygon, {hipL, hipR, hemR, hemL}, Scale(2.5f), mLook.mTunic);
            mParts.back().mfDepth = std::min(legDepth, DepthOf(Lerp(hemL, hemR, 0.5f))) - 1;
            Add(Shape::Stroke, {hemL, hemR}, Scale(1.6f), mLook.mTrim, 0, false);
            // The entry at size() - 2 is the skirt, added just before this hem.
            mParts.back().mfDepth = mParts[mParts.size() - 2].mfDepth - 0.1f;
        } else {
            const V3 hemL = Lerp(left.hip, left.knee, 0.45f) - mSide * Scale(1.5f);
            const V3 hemR = Lerp(right.hip, right.knee, 0.45f) + mSide * Scale(1.5f);
            Add(Shape::Polygon, {hipL, hipR, hemR, hemL}, Scale(2), mLook.mTunic);
            mParts.back().mfDepth = std::min(legDepth, torsoDepth) - 0.5f;
        }
        Add(Shape::Stroke, {Lerp(hipL, shoulderL, 0.08f), Lerp(hipR, shoulderR, 0.08f)}, Scale(1.6f),
            mLook.mTrim, 0, false);
        // The belt is 0.6 and the rope 0.7 nearer than the torso, so both lie on it in every
        // facing, and the rope goes over the belt.
        mParts.back().mfDepth = torsoDepth - 0.6f;
        if (mPose.mbTied) {
            Add(Shape::Stroke, {Lerp(hipL, shoulderL, 0.55f), Lerp(hipR, shoulderR, 0.55f)}, Scale(1.4f),
                kRope, 0, false);
            mParts.back().mfDepth = torsoDepth - 0.7f;
        }
        if (mLook.mbCape && !IsBlip()) {
            // The offset behind the back makes the cape sort by facing: it pushes the cape farther
            // off when the figure looks at the viewer and brings it nearer when the figure looks
            // away.
            const V3 back = mForward * (-Scale(3));
            Add(Shape::Polygon,
                {shoulderL + back + mUp * Scale(1), shoulderR + back + mUp * Scale(1),
                 Lerp(right.hip, right.knee, 0.6f) + back * 1.3f + mSide * Scale(2),
                 Lerp(left.hip, left.knee, 0.6f) + back * 1.3f - mSide * Scale(2)},
                Scale(1.5f), mLook.mCape, 0.2f);
        }
        // Arms.
        for (const auto& [shoulder, elbow, hand] :
             {std::tuple{shoulderL, elbowL, handL}, std::tuple{shoulderR, elbowR, handR}}) {
            Add(Shape::Stroke, {shoulder, elbow}, Scale(kArmWidth) * std::sqrt(girth), sleeve);
            Add(Shape::Stroke, {elbow, hand}, Scale(kArmWidth) * 0.9f, sleeve);
            Add(Shape::Disc, {hand}, Scale(kHandRadius), mLook.mSkin, -0.3f);
        }
        if (!IsBlip())
            AddCarried(pelvis, neck, left, elbowL, handL, elbowR, handR);
        AddHead(head, headRadius);
    }

    // The type of left is a template parameter because Leg is local to Build and has no name out
    // here.
    template <class Leg>
    void AddCarried(const V3& pelvis, const V3& neck, const Leg& left, const V3& elbowL, const V3& handL,
                    const V3& elbowR, const V3& handR)
    {
        const V3 foreR = Normalized(handR - elbowR);
        const V3 foreL = Normalized(handL - elbowL);
        const V3 back = mForward * (-Scale(3.2f));
        const bool drawn = mPose.mbWeaponDrawn;
        switch (mLook.mWeapon) {
        case SDWeapon::Sword:
        case SDWeapon::LongSword: {
            const float blade = Scale(mLook.mWeapon == SDWeapon::LongSword ? 21.0f : 17.0f);
            if (drawn) {
                // A blade lift of 0 continues the line of the forearm; 1, with a level forearm and
                // an upright trunk, raises the blade by 45 degrees.
                const V3 along = Normalized(foreR + mUp * mPose.mfBladeLift);
                V3 cross = Normalized({along.y, -along.x, 0});
                Add(Shape::Stroke, {handR - along * Scale(2.5f), handR + along * Scale(1)}, Scale(2), kHilt,
                    -0.4f);
                Add(Shape::Stroke,
                    {handR + along * Scale(1) - cross * Scale(2.6f),
                     handR + along * Scale(1) + cross * Scale(2.6f)},
                    Scale(1.4f), kHilt, -0.4f);
                Add(Shape::Stroke, {handR + along * Scale(1), handR + along * (Scale(1) + blade)},
                    Scale(1.8f), kSteelBlade, -0.4f);
            } else {
                const V3 hip = left.hip - mSide * Scale(1);
                Add(Shape::Stroke,
                    {hip + mUp * Scale(2) + mForward * Scale(1.5f),
                     hip - mUp * (blade * 0.75f) - mForward * (blade * 0.35f)},
                    Scale(2.2f), kLeather);
            }
            break;
        }
        case SDWeapon::Staff: {
            const V3 along = drawn ? Normalized(foreR + mUp * mPose.mfBladeLift) : mUp;
            // At rest the staff ends 1 above the ground when the trunk is upright: a hand at
            // height 15 gets 14 below it. The clamp keeps a low hand from a negative length and a
            // high one from a staff longer than 22 scaled.
            const float below = drawn ? Scale(10) : std::clamp(handR.z - 1, 0.0f, Scale(22));
            Add(Shape::Stroke, {handR - along * below, handR + along * Scale(drawn ? 20.0f : 14.0f)},
                Scale(2.2f), SDPalette::kWoodLight, -0.4f);
            break;
        }
        case SDWeapon::Lance: {
            // Levelled along the facing and not along the forearm, so the lance points ahead
            // however the arm is bent.
            const V3 ahead = World({0, 1, 0});
            if (drawn)
                Add(Shape::Stroke, {handR - ahead * Scale(12), handR + ahead * Scale(34) + mUp * Scale(2)},
                    Scale(2), SDPalette::kWoodLight, -0.4f);
            else
                Add(Shape::Stroke, {handR - mUp * Scale(8), handR + mUp * Scale(30)}, Scale(2),
                    SDPalette::kWoodLight, -0.4f);
            break;
        }
        case SDWeapon::None: break;
        }
        // A bow in the hand takes the place of the one on the back, so the two are not drawn
        // together.
        if (mPose.mbBowInHand) {
            const V3 up = mUp;
            const float tip = Scale(11), mid = Scale(6);
            const V3 top = handL + up * tip - foreL * Scale(3.5f);
            const V3 bottom = handL - up * tip - foreL * Scale(3.5f);
            Add(Shape::Stroke,
                {top, handL + up * mid - foreL * Scale(1.2f), handL + foreL * Scale(0.5f),
                 handL - up * mid - foreL * Scale(1.2f), bottom},
                Scale(1.8f), SDPalette::kWood, -0.5f);
            // Undrawn, the string passes 3.4 behind the hand against 3.5 at the tips, so it is all
            // but straight; drawn, it breaks at the right hand.
            const V3 nock = mPose.mbStringDrawn ? handR : handL - foreL * Scale(3.4f);
            Add(Shape::Stroke, {top, nock, bottom}, Scale(0.8f), kString, -0.5f, false);
        } else if (mLook.mbBowOnBack) {
            Add(Shape::Stroke,
                {Lerp(neck, pelvis, 0.05f) + back + mSide * Scale(5) + mUp * Scale(3),
                 Lerp(neck, pelvis, 0.5f) + back * 1.6f,
                 Lerp(left.hip, left.knee, 0.1f) + back - mSide * Scale(2)},
                Scale(1.6f), SDPalette::kWood, 0.3f);
        }
        // Tested apart from the bow, so the quiver stays on the back while the bow is in the hand.
        if (mLook.mbBowOnBack && mLook.mFamily != SDFamily::Gang) {
            const V3 top = neck + back + mSide * Scale(2.5f) + mUp * Scale(2);
            Add(Shape::Stroke, {top, Lerp(neck, pelvis, 0.6f) + back + mSide * Scale(3)}, Scale(3.5f),
                kLeather, 0.25f);
            Add(Shape::Disc, {top + mUp * Scale(1)}, Scale(1.4f), kFletching, 0.2f, false);
        }
        const bool raised = mPose.mbShieldRaised;
        // A pose that raises the shield brings one even to a look without mbShield. Raised, it
        // stands upright and square to the facing, whatever the trunk does; carried, it lies along
        // the outside of the left forearm and follows the trunk.
        if (raised || mLook.mbShield) {
            const SDColour face = mLook.mFamily == SDFamily::Soldier ? kShieldWhite : SDPalette::kWood;
            V3 centre, across;
            if (raised) {
                centre = handL + World({0, 1, 0}) * Scale(1.5f);
                across = World({1, 0, 0});
            } else {
                centre = Lerp(elbowL, handL, 0.5f) - mSide * Scale(1.8f);
                across = mForward;
            }
            const V3 up = raised ? V3{0, 0, 1} : mUp;
            Add(Shape::Polygon,
                {centre + up * Scale(9) - across * Scale(7), centre + up * Scale(9) + across * Scale(7),
                 centre - up * Scale(3) + across * Scale(7), centre - up * Scale(12),
                 centre - up * Scale(3) - across * Scale(7)},
                Scale(1.2f), face, raised ? -2.0f : -0.5f);
            const float bias = mParts.back().mfDepth - DepthOf(centre) - 0.05f;
            if (mLook.mFamily == SDFamily::Soldier) {
                // The castle's shields are white with a red cross, seen from afar.
                Add(Shape::Stroke, {centre + up * Scale(8.5f), centre - up * Scale(10.5f)}, Scale(2.2f),
                    kCross, bias, false);
                Add(Shape::Stroke,
                    {centre + up * Scale(3) - across * Scale(6.5f),
                     centre + up * Scale(3) + across * Scale(6.5f)},
                    Scale(2.2f), kCross, bias, false);
            } else {
                Add(Shape::Disc, {centre + up * Scale(1)}, Scale(1.7f), mLook.mTrim, bias, false);
            }
        }
    }

    void AddHead(const V3& head, float radius)
    {
        const V3 f = mForward, u = mUp, s = mSide;
        // The pitch of the head moves only the eyes: 20 lowers them by half a scaled pixel.
        const float bow = mPose.mfHeadPitch / 40.0f;
        if (IsBlip()) {
            Add(Shape::Disc, {head}, radius, mLook.mSkin, -0.5f);
            return;
        }
        // Hair and face are discs in nearly the same place. Their depths are taken 3 behind and 3
        // in front of the head, so the face covers the hair from the front and the hair covers the
        // face from behind.
        const auto hair = [&](float grow) {
            Add(Shape::Disc, {head - f * Scale(1.0f) + u * Scale(0.6f)}, radius * grow, mLook.mHair, 0);
            mParts.back().mfDepth = DepthOf(head - f * Scale(3)) - 0.5f;
        };
        const auto face = [&](float size) {
            Add(Shape::Disc, {head + f * Scale(0.7f) - u * Scale(0.2f)}, radius * size, mLook.mSkin, 0);
            mParts.back().mfDepth = DepthOf(head + f * Scale(3)) - 0.5f;
        };
        // Pieces made here take their depth from the head and not from their own points, or a
        // feather reaching backward could be sorted behind it. A larger bias lies further on top:
        // brim 0, crown 0.3, feather 0.4, plume 0.5.
        const auto hat = [&](std::vector<V3> points, float width, SDColour colour, Shape shape, float bias) {
            Add(shape, std::move(points), width, colour, 0);
            mParts.back().mfDepth = DepthOf(head) - kOverHair - bias;
        };
        const auto brim = [&](float height, float reach, SDColour colour) {
            std::vector<V3> ring;
            constexpr int kCorners = 12;
            for (int i = 0; i < kCorners; ++i) {
                const float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kCorners;
                ring.push_back(head + u * Scale(height) + s * (reach * std::cos(a)) +
                               f * (reach * std::sin(a)));
            }
            hat(ring, Scale(0.8f), colour, Shape::Polygon, 0);
        };
        if (mLook.mbLongHair)
            Add(Shape::Stroke, {head - f * Scale(2) + u * Scale(1), head - f * Scale(3) - u * Scale(9)},
                Scale(6), mLook.mHair, 0.4f);
        // Hood and coif put a larger disc of cloth in place of the hair and shrink the face to
        // 0.72 within it. Hats take the default, hair and face, and are put on by the second
        // switch.
        switch (mLook.mHeadwear) {
        case SDHeadwear::Hood:
        case SDHeadwear::Coif:
            Add(Shape::Disc, {head - f * Scale(0.6f) + u * Scale(0.6f)}, radius * 1.2f, mLook.mHat, 0);
            mParts.back().mfDepth = DepthOf(head - f * Scale(3)) - 0.5f;
            face(0.72f);
            if (mLook.mHeadwear == SDHeadwear::Hood)
                hat({head - f * Scale(3) + u * Scale(2), head - f * Scale(8) - u * Scale(4)}, Scale(3),
                    mLook.mHat, Shape::Stroke, -2);
            break;
        case SDHeadwear::Tonsure:
            hair(1.0f);
            face(0.93f);
            hat({head + u * Scale(3.2f)}, radius * 0.6f, mLook.mSkin, Shape::Disc, 0.2f);
            break;
        default:
            hair(1.02f);
            face(0.93f);
            break;
        }
        // The eyes, when the face is turned toward the viewer.
        for (const float side : {-1.0f, 1.0f}) {
            // Each eye is tested by itself, so a figure seen partly from the side can show just
            // one. The bias of 0.4 lays it over a hat's brim and crown.
            const V3 eye = head + f * (radius * 0.85f) + s * (side * Scale(1.8f)) + u * Scale(0.4f - bow);
            if (DepthOf(eye) < DepthOf(head) - 0.8f * radius && mLook.mHeadwear != SDHeadwear::GreatHelm)
                hat({eye}, Scale(0.75f), kEye, Shape::Disc, 0.4f);
        }
        switch (mLook.mHeadwear) {
        case SDHeadwear::FeatherCap:
            hat({head + u * Scale(2.6f)}, radius * 0.95f, mLook.mHat, Shape::Disc, 0.3f);
            hat({head + u * Scale(3.5f) - f * Scale(1), head + u * Scale(8) - f * Scale(6)}, Scale(1.6f),
                mLook.mTrim, Shape::Stroke, 0.4f);
            break;
        case SDHeadwear::Helmet:
        case SDHeadwear::PlumedHelmet:
            brim(1.2f, Scale(7.5f), mLook.mHat.Shade(0.85f));
            hat({head + u * Scale(2)}, radius * 0.98f, mLook.mHat, Shape::Disc, 0.3f);
            if (mLook.mHeadwear == SDHeadwear::PlumedHelmet)
                hat({head + u * Scale(6), head + u * Scale(10) - f * Scale(3),
                     head + u * Scale(7) - f * Scale(8)},
                    Scale(3), kPlume, Shape::Stroke, 0.5f);
            break;
        case SDHeadwear::GreatHelm:
            hat({head - u * Scale(1.5f), head + u * Scale(2)}, radius * 2.1f, mLook.mHat, Shape::Stroke,
                0.3f);
            // The slit is drawn only when the front of the helm is nearer than its middle, or it
            // would show from behind.
            if (DepthOf(head + f * radius) < DepthOf(head))
                hat({head + f * radius - s * Scale(3), head + f * radius + s * Scale(3)}, Scale(1.2f), kVisor,
                    Shape::Stroke, 0.35f);
            hat({head + u * Scale(5), head + u * Scale(9) - f * Scale(4)}, Scale(3), SDPalette::kBlood,
                Shape::Stroke, 0.5f);
            break;
        case SDHeadwear::StrawHat:
            brim(2.6f, Scale(9), mLook.mHat.Shade(0.9f));
            hat({head + u * Scale(4.2f)}, radius * 0.85f, mLook.mHat, Shape::Disc, 0.3f);
            break;
        case SDHeadwear::LordHat:
            brim(2.8f, Scale(6.5f), mLook.mHat.Shade(0.9f));
            hat({head + u * Scale(4.5f)}, radius * 0.9f, mLook.mHat, Shape::Disc, 0.3f);
            hat({head + u * Scale(5) + s * Scale(2), head + u * Scale(10) - f * Scale(5)}, Scale(1.6f),
                kFeather, Shape::Stroke, 0.4f);
            break;
        default: break;
        }
    }

    // Sizes here are plain pixels that do not pass through Scale, so the horse is the same under a
    // rider of any build. World alone places it, and the pose's lean and lift do not reach it.
    void AddHorse()
    {
        const auto at = [&](float x, float y, float z) { return World({x, y, z}); };
        const SDColour coat = kHorse;
        Add(Shape::Stroke, {at(0, -14, kHorseBack), at(0, 14, kHorseBack + 1)}, 13, coat);
        Add(Shape::Stroke, {at(0, 13, kHorseBack + 2), at(0, 20, kHorseBack + 15)}, 7, coat);
        Add(Shape::Stroke, {at(0, 20, kHorseBack + 15), at(0, 27, kHorseBack + 9)}, 5.5f, coat, -0.2f);
        Add(Shape::Stroke, {at(0, 14, kHorseBack + 7), at(0, 19, kHorseBack + 17)}, 2.4f, kMane, -0.3f);
        Add(Shape::Stroke, {at(0, -15, kHorseBack + 2), at(0, -20, kHorseBack - 14)}, 3.2f, kMane);
        Add(Shape::Stroke, {at(0, -5, kHorseBack + 5), at(0, 5, kHorseBack + 5)}, 14, mLook.mTunic, -0.5f);
        constexpr float kLeg = 13;
        for (const float side : {-1.0f, 1.0f})
            for (const float end : {-1.0f, 1.0f}) {
                // Legs on a diagonal swing together: left hind and right fore, where side * end is
                // 1, follow mfGaitA, the other two mfGaitB.
                const float pitch = (side * end > 0 ? mfGaitA : mfGaitB) * kDegrees;
                const V3 top = at(side * 4, end * 12, kHorseBack - 3);
                const V3 knee = top + World({0, std::sin(pitch) * kLeg, -std::cos(pitch) * kLeg});
                const V3 hoof =
                    knee + World({0, std::sin(pitch * 0.4f) * kLeg, -std::cos(pitch * 0.4f) * kLeg});
                // The leg starts at height 24 and its two halves are 13 each, so a straight one
                // would end at -2; the hoof is held at 0.5 instead.
                Add(Shape::Stroke, {top, knee, {hoof.x, hoof.y, std::max(0.5f, hoof.z)}}, 3.4f, coat);
            }
    }

    const SDFigureLook& mLook;
    SDPose mPose;
    float mfTheta = 0;
    float mfPelvis = 0;
    float mfGround = 0;
    float mfCentreDepth = 0;
    bool mbMounted = false;
    float mfGaitA = 0;   // the horse's legs swing with the rider's stride
    float mfGaitB = 0;
    bool mbAirborneFigure = false;
    V3 mForward, mSide, mUp;
    std::vector<Part> mParts;
};

}   // namespace

// The blanket travels as the tunic of an otherwise default look, because AddHorse paints it in
// that colour. The look is a local, which is enough since the figure is painted before it goes out
// of scope.
ZEPictureSixteen SDFigure::PaintHorse(const SDPose& stride, int facing, const SDColour& blanket)
{
    SDFigureLook look;
    look.mTunic = blanket;
    look.mbMounted = true;
    SDCanvas canvas(kCanvasSize, kCanvasSize);
    SDCanvas shadow(kCanvasSize, kCanvasSize);
    Figure figure(look, stride, facing, true);
    figure.Paint(canvas, shadow);
    return canvas.ToPicture(ZEPictureCompression::Raw, kMatte, shadow);
}

// The facing is used only as an angle and is not checked; with sixteen facings, 16 draws the same
// as 0.
ZEPictureSixteen SDFigure::Paint(const SDFigureLook& look, const SDPose& pose, int facing)
{
    SDCanvas canvas(kCanvasSize, kCanvasSize);
    SDCanvas shadow(kCanvasSize, kCanvasSize);
    Figure figure(look, pose, facing);
    figure.Paint(canvas, shadow);
    return canvas.ToPicture(ZEPictureCompression::Raw, kMatte, shadow);
}
