// The state an actor is in: its posture, what it is doing with its hands and feet, and the priority
// by which its sequence elements give way to one another. Scripts see these numbers.
#pragma once

#include <cstdint>

enum class OWposture : uint32_t
{
    Unspecified = 0,   // never recorded; as an argument "the present one"
    Upright = 1,       // also a napping NPC
    Lying = 3,
    OnLadder = 4,
    OnWall = 5,
    Napping = 6,
    Carried = 7,
    Sitting = 8,
    Airborne = 9,
    Crouched = 10,
    CarryingBody = 11,
    Dead = 12,
    DeadOnBack = 13,
    OfferingShoulders = 14,
    CarryingClimber = 15,
    OnShoulders = 16,
    UnderNet = 17,
    Tied = 18,
    LeaningOut = 19,
    Begging = 20,
    HiddenUpright = 21,
    HiddenLow = 22,
    HiddenArcher = 23,   // it may aim, but the player's shot is refused
    SpecialPose = 24,
};

enum class OWactionState : uint32_t
{
    Idle = 0,
    Bored = 1,
    Walking = 2,
    Running = 3,
    BowAimed = 4,
    BowAimedUp = 5,
    BowAimedDown = 6,
    SwordIdle = 7,
    SwordWalking = 8,
    SwordRunning = 9,
    Parrying = 10,
    ParryingAlternate = 11,   // only tested for
    ShieldHeld = 12,
    ShieldBlocking = 13,
    ShieldWalking = 14,
    Menacing = 15,
    Napping = 16,
    Listening = 17,
};

// Ordered: a stop at priority p ends the elements of priority p or more.
enum class OWpriority : uint32_t
{
    Uninterruptible = 0,
    Stance = 1,
    Reserved3 = 3,
    Damage = 4,
    KnockOut = 5,
    Script = 6,
    Preferred = 7,   // crouching, halting
    Normal = 8,      // ordinary actions
    Wait = 9,
    Lowest = 10,
    Unset = 11,
};

constexpr bool operator<(OWpriority a, OWpriority b)
{
    return static_cast<uint32_t>(a) < static_cast<uint32_t>(b);
}
