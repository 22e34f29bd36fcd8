// The natives of the game, one line each, in the order that fixes their numbers: compiled scripts store
// only a native's number, so a line is never moved. Each line gives the number, the name (the native is
// VMCoreCustom::I<name>, which calls the script operation <name>), what the script gets back and the
// argument words in the order the script pushes them. The machine's table, the natives' decoding of
// their arguments and the script assembler's names are all made from this list.
#pragma once

namespace OWnative {

// What a native hands back: nothing (0), exactly 1 or 0, or the operation's 32-bit value.
enum class Result
{
    // Marks a native that is run for its effect alone. The word stands only in the third place of
    // a row and has no counterpart among the argument kinds: a native without arguments just ends
    // after its result, as DisplayConsole does with None and nothing behind it. The script's 0
    // therefore tells it nothing about success. RecordMove is declared Bool and RecordSendMessage
    // None, so a script can test the outcome of the first but not of the second. Changing a row
    // from None to another kind changes what scripts already compiled against that number receive.
    None,
    // Normalises the operation's outcome, so a script may compare it with 1 as well as test it for
    // non-zero. Any finer value is lost: an outcome of 8 reaches the script as 1 here and as 8
    // under Int, so counts, states and bit masks need Int. The same word in a later place of a row
    // means the argument struct Bool instead. The enum is scoped to keep the two apart; as plain
    // enumerators of the namespace, Bool and Int would hide the structs of those names, and the
    // bare words could no longer be used as template arguments.
    Bool,
    // Passes the whole word through unchanged, negative values included. There are fewer result
    // kinds than argument kinds: no row can declare an unsigned, floating-point or handle result,
    // so a value of such a kind could only travel back as this plain word. The script gets no hint
    // of what it holds, and the next native reads it by its own declaration. A word returned under
    // Int can thus be pushed where a later row says Handle, as long as it really is a handle.
    Int,
};

// The kinds of argument word.
struct Int
{};   // 32-bit signed integer
// Differs from Int in the reading alone, since the pushed word is the same: all 32 bits set are -1
// as Int and 4294967295 as UInt. That matters for a range check. With a count of 5, a pushed -1
// read as UInt fails the single test "less than 5", while read as Int it passes that test and
// needs a second one against zero. The kinds are separate empty structs, not aliases of number
// types, so that templates and overloads can tell them apart by type; they hold no data.
struct UInt
{};   // 32-bit unsigned integer
// The test has to cover the full word, not its low bit or low byte: 1, 2, -1 and 256 are all true,
// yet 2 has a clear low bit and 256 a clear low byte, so narrowing the word first would turn them
// into false. Its place in a row is not fixed. LockPatch takes the handle first and the flag
// second, while ActivateDoorMouseSector takes the flag first. Swapping the two kinds to make rows
// look alike would make the native read a handle as a flag, which is true for every object but
// none.
struct Bool
{};   // any word, non-zero is true
struct Float
{};   // the bits of a single-precision float
// Says that the word names an object, but not which kind of object. SetActorLocation declares two
// handles in a row, so pushing them in the wrong order still fits the declaration, and telling the
// objects apart is left to the code behind the native. A handle is also not an index:
// GetActorIndex takes a Handle and gives an Int, while GetActorScript takes an Int. Index and
// handle are equally wide, so mixing them up goes unnoticed here, and an index of 0 read as a
// handle means no object.
struct Handle
{};   // a game object of the level's handle table, 0 for none

// The number of argument words a native takes, counted at compile time from the kinds in its row;
// every kind is one word wide, so arguments and words agree. RecordSeekActor has Handle, Handle,
// Int, Float and gives 4, a row without kinds gives kArity<>, which is 0, and the longest row,
// RecordSeekActorMessageWithArguments, gives 8. Adding or dropping a kind changes how many words
// the native expects, so scripts compiled earlier would no longer match it. The cast turns the
// unsigned size into an int, which compares with other ints without a sign mismatch.
template <class... Arguments> inline constexpr int kArity = static_cast<int>(sizeof...(Arguments));

// One more than the highest number, as numbering starts at 0: 264 is the last valid number and 265
// is already out of range. The value is written by hand and not counted from the rows, so
// appending a native numbered 265 means raising it to 266 in the same change. The new row goes
// after ForbidNPCRemark, whose line then needs a closing backslash to keep the macro going. A
// double-slash comment must not be put inside the list: the preprocessor joins the continued lines
// before it strips comments, so all the rows behind it would vanish.
inline constexpr int kCount = 265;

}   // namespace OWnative

// X(number, name, result, argument kinds...)
#define TK_SCRIPT_NATIVES(X)                                                                                 \
    X(0, InitGlobal, None, Int, Int)                                                                         \
    X(1, SetGlobal, None, Int, Int)                                                                          \
    X(2, GetGlobal, Int, Int)                                                                                \
    X(3, GetActorScript, Int, Int)                                                                           \
    X(4, GetDoorScript, Int, Int)                                                                            \
    X(5, GetPatchScript, Int, Int)                                                                           \
    X(6, GetLocationScript, Int, Int)                                                                        \
    X(7, GetSoundSourceScript, Int, Int)                                                                     \
    X(8, GetBuildingScript, Int, Int)                                                                        \
    X(9, GetWayScript, Int, Int)                                                                             \
    X(10, GetActorIndex, Int, Handle)                                                                        \
    X(11, GetDoorIndex, Int, Handle)                                                                         \
    X(12, GetPatchIndex, Int, Handle)                                                                        \
    X(13, GetLocationIndex, Int, Handle)                                                                     \
    X(14, GetSoundSourceIndex, Int, Handle)                                                                  \
    X(15, GetBuildingIndex, Int, Handle)                                                                     \
    X(16, GetWayIndex, Int, Handle)                                                                          \
    X(17, StartDialog, None, Int)                                                                            \
    X(18, ScrollCameraTo, Bool, Handle)                                                                      \
    X(19, ScrollCameraSlowlyTo, Bool, Handle, Float)                                                         \
    X(20, JumpCameraTo, Bool, Handle)                                                                        \
    X(21, SetZoomLevel, Bool, Float)                                                                         \
    X(22, DisplayMap, Bool, Bool)                                                                            \
    X(23, DisplayConsole, None)                                                                              \
    X(24, CustomizeMinimapDisplay, None, Handle, Int)                                                        \
    X(25, DefineFlatTrajectoryZone, None, Handle, Int)                                                       \
    X(26, AddShortBriefing, None, Int, Bool)                                                                 \
    X(27, DoneShortBriefing, None, Int)                                                                      \
    X(28, ChooseVictoryDefeatText, None, Int)                                                                \
    X(29, ForceCheckVictory, None)                                                                           \
    X(30, Start, Bool)                                                                                       \
    X(31, Thanx, Bool)                                                                                       \
    X(32, Then, Int)                                                                                         \
    X(33, RecordScrollCameraTo, Bool, Handle)                                                                \
    X(34, RecordJumpCameraTo, Bool, Handle)                                                                  \
    X(35, RecordSetZoom, Bool, Float)                                                                        \
    X(36, RecordDisplayMap, Bool, Bool)                                                                      \
    X(37, RecordActionAvailable, Bool, Handle, Int, Bool)                                                    \
    X(38, RecordCharacterAvailable, Bool, Handle, Bool)                                                      \
    X(39, RecordLockCameraOn, Bool, Handle)                                                                  \
    X(40, RecordClearCameraLock, Bool)                                                                       \
    X(41, RecordPlayDialog, Bool, Int)                                                                       \
    X(42, RecordMoveCameraTo, Bool, Handle, Int)                                                             \
    X(43, RecordSendMessage, None, Handle, Int)                                                              \
    X(44, RecordSendMessageWithArguments, None, Handle, Int, Int, Int)                                       \
    X(45, RecordMove, Bool, Handle, Handle, Int)                                                             \
    X(46, RecordEnterGame, Bool, Handle, Handle, Int, Int)                                                   \
    X(47, RecordLeaveGame, Bool, Handle, Handle, Int, Int)                                                   \
    X(48, RecordTurnTo, Bool, Handle, Handle)                                                                \
    X(49, RecordPlayAnim, Bool, Handle, Int)                                                                 \
    X(50, RecordPlayAnimLoop, Bool, Handle, Int)                                                             \
    X(51, RecordPlayAnimFreeze, Bool, Handle, Int)                                                           \
    X(52, RecordLockAI, Bool, Handle)                                                                        \
    X(53, RecordUnlockAI, Bool, Handle)                                                                      \
    X(54, RecordLockUser, Bool)                                                                              \
    X(55, RecordUnLockUser, Bool)                                                                            \
    X(56, RecordTimer, Bool, Int)                                                                            \
    X(57, RecordSeekActor, Bool, Handle, Handle, Int, Float)                                                 \
    X(58, RecordStopSeek, Bool, Handle)                                                                      \
    X(59, RecordAction, Bool, Handle, Int, Int)                                                              \
    X(60, RecordReplaceAnim, Bool, Handle, Int, Int)                                                         \
    X(61, RecordRestoreAnim, Bool, Handle, Int)                                                              \
    X(62, RecordSpeakPC, Bool, Handle, Int, Int)                                                             \
    X(63, RecordTakeCorpse, Bool, Handle, Handle, Int)                                                       \
    X(64, RecordMoveIntoBuilding, Bool, Handle, Handle, Int)                                                 \
    X(65, RecordLeaveCorpse, Bool, Handle)                                                                   \
    X(66, ResetAnim, Bool, Handle)                                                                           \
    X(67, RecordStartMobileElement, None, Int)                                                               \
    X(68, RecordStopMobileElement, None, Int)                                                                \
    X(69, RecordSpeak, Bool, Handle, Int)                                                                    \
    X(70, RecordSeekActorMessage, Bool, Handle, Handle, Int, Float, Handle, Int)                             \
    X(71, RecordSeekActorMessageWithArguments, Bool, Handle, Handle, Int, Float, Handle, Int, Int, Int)      \
    X(72, RecordActivateMobileElement, None, Int)                                                            \
    X(73, RecordDeactivateMobileElement, None, Int)                                                          \
    X(74, ThisActor, Int)                                                                                    \
    X(75, GetNumberOfActorsInEngine, Int)                                                                    \
    X(76, IsActorAnimation, Bool, Handle)                                                                    \
    X(77, IsActorObject, Bool, Handle)                                                                       \
    X(78, IsActorCharacter, Bool, Handle)                                                                    \
    X(79, IsActorPC, Bool, Handle)                                                                           \
    X(80, IsActorNPC, Bool, Handle)                                                                          \
    X(81, IsActorSoldier, Bool, Handle)                                                                      \
    X(82, IsActorCivilian, Bool, Handle)                                                                     \
    X(83, IsActorAnimal, Bool, Handle)                                                                       \
    X(84, IsActorCart, Bool, Handle)                                                                         \
    X(85, IsNull, Bool, Handle)                                                                              \
    X(86, IsActorEqual, Bool, Handle, Handle)                                                                \
    X(87, IsActorDead, Bool, Handle)                                                                         \
    X(88, IsActorKO, Bool, Handle)                                                                           \
    X(89, IsActorTied, Bool, Handle)                                                                         \
    X(90, IsActorHS, Bool, Handle)                                                                           \
    X(91, GetActorPosture, Int, Handle)                                                                      \
    X(92, SetActorPosture, None, Handle, Int)                                                                \
    X(93, GetActorDirection, Int, Handle)                                                                    \
    X(94, SetActorDirection, Bool, Handle, Int)                                                              \
    X(95, GetActorLocation, Int, Handle)                                                                     \
    X(96, SetActorLocation, Bool, Handle, Handle)                                                            \
    X(97, IsInside, Bool, Handle, Handle)                                                                    \
    X(98, IsInsideBuilding, Bool, Handle, Handle)                                                            \
    X(99, ShowUp, Bool, Handle)                                                                              \
    X(100, GetMovementStyle, Int, Handle)                                                                    \
    X(101, GetCurrentAction, Int, Handle)                                                                    \
    X(102, InflictPain, None, Handle, Int, Bool)                                                             \
    X(103, StopActor, Bool, Handle)                                                                          \
    X(104, Sees, Bool, Handle, Handle)                                                                       \
    X(105, EnableViewCone, None, Handle)                                                                     \
    X(106, GetOutlineDisplay, Bool)                                                                          \
    X(107, SetOutlineDisplay, None, Bool)                                                                    \
    X(108, PrototypeFilterEvent, Bool, Handle, Handle, Int)                                                  \
    X(109, SendMessage, None, Handle, Int)                                                                   \
    X(110, SendMessageWithArguments, None, Handle, Int, Int, Int)                                            \
    X(111, God, Int)                                                                                         \
    X(112, Select, Bool, Int)                                                                                \
    X(113, Deactivate, Bool, Handle)                                                                         \
    X(114, Activate, Bool, Handle)                                                                           \
    X(115, SetActionAvailable, Bool, Handle, Int, Bool)                                                      \
    X(116, IsActionAvailable, Bool, Handle, Int)                                                             \
    X(117, SetPersistentProperty, Bool, Handle, Int, Int)                                                    \
    X(118, GetPersistentProperty, Int, Handle, Int)                                                          \
    X(119, IsAnyCivilianDead, Bool)                                                                          \
    X(120, IsAnyEnemyDead, Bool)                                                                             \
    X(121, GetOverallEnemyAlert, Int)                                                                        \
    X(122, GetOverallCivilianAlert, Int)                                                                     \
    X(123, SetAIAlertStatus, Bool, Handle, Int)                                                              \
    X(124, GetAIAlertStatus, Int, Handle)                                                                    \
    X(125, SetAIState, Bool, Handle, Int)                                                                    \
    X(126, GetAIState, Int, Handle)                                                                          \
    X(127, SetAIAttitude, Bool, Handle, Int)                                                                 \
    X(128, GetAIAttitude, Int, Handle)                                                                       \
    X(129, SetAILevel, Bool, Handle, Int, Int)                                                               \
    X(130, StareActor, None, Handle, Handle, Bool)                                                           \
    X(131, StareLocation, None, Handle, Handle, Bool)                                                        \
    X(132, AssignPath, None, Handle, Handle)                                                                 \
    X(133, AssignPost, None, Handle, Handle, Int)                                                            \
    X(134, LockAI, None, Handle, Bool)                                                                       \
    X(135, UnlockAI, None, Handle)                                                                           \
    X(136, ForceBattleDecision, None, Handle, Int)                                                           \
    X(137, MakeNoise, None, Handle, Int)                                                                     \
    X(138, Freeze, None, Handle, Bool)                                                                       \
    X(139, FreezeAll, None, Bool)                                                                            \
    X(140, SetPathWalkingStyle, None, Handle, Int)                                                           \
    X(141, GetSoldierRank, Int, Handle)                                                                      \
    X(142, IsAnimationActive, Bool, Handle)                                                                  \
    X(143, SetAnimationState, Bool, Handle, Bool)                                                            \
    X(144, IsPatchApplied, Bool, Handle)                                                                     \
    X(145, ApplyPatch, Bool, Handle)                                                                         \
    X(146, ResetPatch, Bool, Handle)                                                                         \
    X(147, SuspendAllSoundSources, Bool)                                                                     \
    X(148, ResumeAllSoundSources, Bool)                                                                      \
    X(149, ActivateSoundSource, Bool, Handle)                                                                \
    X(150, DeactivateSoundSource, Bool, Handle)                                                              \
    X(151, DestroySoundSource, Bool, Handle)                                                                 \
    X(152, CleanFromHisBuildingBeforeTeleport, Bool, Handle)                                                 \
    X(153, CleanFromScriptZoneBeforeTeleport, Bool, Handle, Handle)                                          \
    X(154, AddToScriptZoneAfterTeleport, Bool, Handle, Handle)                                               \
    X(155, SetCorpseExistsInBuilding, None, Handle)                                                          \
    X(156, PutActorInBulding, None, Handle, Handle)                                                          \
    X(157, SetBuildingActive, None, Handle, Bool)                                                            \
    X(158, GetAnyActorInsideBuilding, Int, Handle)                                                           \
    X(159, NoWhere, Int)                                                                                     \
    X(160, GetDistance, Int, Handle, Handle)                                                                 \
    X(161, Rand, Int, Int)                                                                                   \
    X(162, PrintConsole, None, Int)                                                                          \
    X(163, GetSizeOfMissionTeam, Int)                                                                        \
    X(164, GetPCFromMissionTeam, Int, UInt)                                                                  \
    X(165, AddPCToMissionTeam, None, Handle)                                                                 \
    X(166, RemovePCFromMissionTeam, None, Handle)                                                            \
    X(167, GetNumberOfObligatoryPCsInMissionTeam, Int)                                                       \
    X(168, GetObligatoryPCFromMissionTeam, Int, UInt)                                                        \
    X(169, IsPCObligatoryInMissionTeam, Bool, Handle)                                                        \
    X(170, IsMissionTeamValid, Bool)                                                                         \
    X(171, GetLastPlayedMission, Int)                                                                        \
    X(172, GetNextPlayedMission, Int)                                                                        \
    X(173, IsMenToBlazonConversionMode, Bool)                                                                \
    X(174, GetNumberOfBeamMes, Int)                                                                          \
    X(175, MoveBeamMe, None, Int, Handle)                                                                    \
    X(176, SetCompanyNumber, None, Handle, Int)                                                              \
    X(177, SetAlwaysAttentive, None, Handle, Bool)                                                           \
    X(178, WinBlazon, None, Handle)                                                                          \
    X(179, LoseBlazon, None, Handle)                                                                         \
    X(180, SetInvisible, None, Handle, Bool)                                                                 \
    X(181, IsInvisible, Bool, Handle)                                                                        \
    X(182, IsDoorLockedPC, Bool, Handle)                                                                     \
    X(183, IsDoorUnlockable, Bool, Handle)                                                                   \
    X(184, IsDoorLockedNPCCivilian, Bool, Handle)                                                            \
    X(185, IsDoorLockedNPCVillain, Bool, Handle)                                                             \
    X(186, SetDoorLockedPC, None, Handle, Bool)                                                              \
    X(187, SetDoorUnlockable, None, Handle, Bool)                                                            \
    X(188, SetDoorLockedNPCCivilian, None, Handle, Bool)                                                     \
    X(189, SetDoorLockedNPCVillain, None, Handle, Bool)                                                      \
    X(190, SetDoorSpecialAutorisation, None, Handle, Handle, Bool)                                           \
    X(191, ActivateDoorMouseSector, None, Bool, Handle)                                                      \
    X(192, ThisScroll, Int)                                                                                  \
    X(193, GetScrollStatus, Int, Handle)                                                                     \
    X(194, SetScrollStatus, None, Handle, Int)                                                               \
    X(195, GetCustomCampaignValue, Int, Int)                                                                 \
    X(196, SetCustomCampaignValue, None, Int, Int)                                                           \
    X(197, GetCustomNPCValue, Int, Handle, Int)                                                              \
    X(198, SetCustomNPCValue, None, Handle, Int, Int)                                                        \
    X(199, RegisterAsProductionSector, None, Int, Handle, Int)                                               \
    X(200, AddProductionPoint, None, Int, Handle)                                                            \
    X(201, GetActorForBeamMe, Int, UInt)                                                                     \
    X(202, DisplayPopupText, None, Int)                                                                      \
    X(203, RecordDisplayPopupText, None, Int)                                                                \
    X(204, GetNumberOfActorsInSector, Int, Handle)                                                           \
    X(205, GetActorInSector, Int, Handle, Int)                                                               \
    X(206, BitwiseAnd, Int, Int, Int)                                                                        \
    X(207, BitwiseOr, Int, Int, Int)                                                                         \
    X(208, BitwiseXor, Int, Int, Int)                                                                        \
    X(209, HasPCAction, Bool, Handle, Int)                                                                   \
    X(210, HasAnyPCAction, Bool, Int)                                                                        \
    X(211, GetTarlen, Int)                                                                                   \
    X(212, RecordMoveNear, Bool, Handle, Handle, Int, Int)                                                   \
    X(213, ComputeLocationBetween, Int, Handle, Handle, Float)                                               \
    X(214, DeclareAsCombatTrainer, None, Handle)                                                             \
    X(215, GetRelic, Int, Int)                                                                               \
    X(216, GetNumberOfPCs, Int)                                                                              \
    X(217, GetPC, Int, Int)                                                                                  \
    X(218, AddAsSubordinate, None, Handle, Handle)                                                           \
    X(219, RemoveAllSubordinates, None, Handle)                                                              \
    X(220, SwitchToAlertPath, None, Handle)                                                                  \
    X(221, IsActorRider, Bool, Handle)                                                                       \
    X(222, IsShowupped, Bool, Handle)                                                                        \
    X(223, IsBlazonWon, Bool, Handle)                                                                        \
    X(224, AddRepulsivePoint, Int, Handle, Float, Float, Int)                                                \
    X(225, SetViewRadius, None, Int)                                                                         \
    X(226, RecordFreezeAll, None, Bool)                                                                      \
    X(227, DeleteRepulsivePoint, None, Int)                                                                  \
    X(228, SetNPCEmoticon, None, Handle, Int, Int)                                                           \
    X(229, ConfiscateMoney, None, Handle)                                                                    \
    X(230, AreAllPCsInside, Bool, Handle)                                                                    \
    X(231, AreAllEnemiesInsideHS, Bool, Handle)                                                              \
    X(232, AddPCToGang, None, Handle)                                                                        \
    X(233, AttachScrollToNPC, None, Handle, Handle)                                                          \
    X(234, AreAllBlazonsWon, Bool)                                                                           \
    X(235, IsBonusItemPickedUp, Bool, Handle)                                                                \
    X(236, GetRansomMoney, Int)                                                                              \
    X(237, SetRansomMoney, None, Int)                                                                        \
    X(238, GetDifficultyLevel, Int)                                                                          \
    X(239, DisplayBrackfellReport, None)                                                                     \
    X(240, IsActorActive, Bool, Handle)                                                                      \
    X(241, AddFarmerToGang, None, Int, Int, Int)                                                             \
    X(242, SetExperiences, None, Handle, Int, Int)                                                           \
    X(243, RecordShowUp, Bool, Handle)                                                                       \
    X(244, SetPatchAnimationActive, None, Handle, Bool)                                                      \
    X(245, GetNumberOfPCsAlive, Int)                                                                         \
    X(246, AreAllPCsAliveInside, Bool, Handle)                                                               \
    X(247, TransformHandleTargetToTakeTarget, None, Handle)                                                  \
    X(248, IsPCSelected, Bool, Handle)                                                                       \
    X(249, GetNumberOfSelectedPCs, Int)                                                                      \
    X(250, GetSelectedPC, Int, UInt)                                                                         \
    X(251, PlayTrapJingle, None)                                                                             \
    X(252, MakePCCrouched, None, Handle)                                                                     \
    X(253, HasAnyPCActionWhoIsInThisLevelOrCouldMaybeComeFromBrackfell, Bool, Int)                           \
    X(254, LockPatch, None, Handle, Bool)                                                                    \
    X(255, HasAnyActivePCAction, Bool, Int)                                                                  \
    X(256, GetPCType, Int, Handle)                                                                           \
    X(257, SelectActorPC, None, Handle, Bool)                                                                \
    X(258, HasAnyActionSelected, Bool, Handle)                                                               \
    X(259, GetActorActionState, Int, Handle)                                                                 \
    X(260, SetActorActionState, None, Handle, Int)                                                           \
    X(261, SecretAgentsAreBackInBrackfell, Bool)                                                             \
    X(262, FadeToBlack, None, Int)                                                                           \
    X(263, LinkTargetToFX, None, Handle, Handle)                                                             \
    X(264, ForbidNPCRemark, None, Handle, Int, Bool)
